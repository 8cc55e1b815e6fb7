/*
 * Lays text out into glyph quads and adds them to the frame's batch. layout keeps its last result
 * with a key of everything it depended on, so unchanged text costs a comparison per frame.
 * appendGeometry takes that result, moves the quads to the screen and aligns them to pixels where
 * the glyphs appear at their baked size.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/UiBatch.h"

namespace eng {
namespace {

// A field added to TextStyle that affects layout must be compared here too, or changing it would
// leave the old quads in use.
bool sameStyle(const detail::TextStyle& a, const detail::TextStyle& b) {
  return a.fontSize == b.fontSize && a.pixels == b.pixels && a.lineSpacing == b.lineSpacing &&
         a.alignment == b.alignment && a.wrap == b.wrap && a.rectSize == b.rectSize;
}

}  // namespace

// The returned reference points at the cache, so a later call with other arguments overwrites what
// it shows.
const detail::TextLayoutResult& Text::layout(float canvasScale, Vec2 rectSize) const {
  detail::TextStyle style;
  style.fontSize = fontSize;
  // Baked at the canvas's scale; scale animations on the element stretch the
  // glyphs rather than baking a new size every frame.
  style.pixels = detail::bakePixels(fontSize, canvasScale);
  style.lineSpacing = lineSpacing;
  style.alignment = alignment;
  style.wrap = wrap;
  style.rectSize = rectSize;
  const Font* f = &resolvedFont();
  const std::uint64_t generation = detail::GlyphAtlas::instance().generation();
  if (!cacheValid_ || key_.font != f || key_.atlasGeneration != generation || key_.text != text ||
      !sameStyle(key_.style, style)) {
    cached_ = detail::layoutText(text, *f, style);
    // Stores the generation reported by the layout itself, not the one read before it ran.
    key_ = {text, f, style, cached_.atlasGeneration};
    cacheValid_ = true;
  }
  return cached_;
}

void Text::appendGeometry(detail::UiBatch& batch, const detail::UiPlacement& at) const {
  if (text.empty() || !(fontSize > 0)) return;
  const detail::TextLayoutResult& l = layout(at.canvasScale, at.size);
  // Glyphs shown at the size they were baked at are put on whole pixels, or
  // bilinear filtering smears them.
  const Vec2 sx = at.toScreen({1, 0}) - at.toScreen({0, 0});
  // Reference units per baked pixel. If size 40 is baked at 20 pixels this is 2, and at 0.5 screen
  // pixels per unit the product is 1, so the text snaps; scaled up by 1.1 it does not.
  const float unitPixels = fontSize / static_cast<float>(detail::bakePixels(fontSize, at.canvasScale));
  const bool snap = at.axisAligned() && std::abs(sx.x * unitPixels - 1.0f) < 0.02f &&
                    std::abs((at.toScreen({0, 1}) - at.toScreen({0, 0})).y * unitPixels - 1.0f) < 0.02f;
  for (const detail::GlyphQuad& q : l.quads) {
    const Vec2 uv0(q.atlas.x, q.atlas.y), uv1(q.atlas.x + q.atlas.z, q.atlas.y + q.atlas.w);
    Vec2 corner[4] = {at.toScreen(q.min), at.toScreen({q.max.x, q.min.y}), at.toScreen(q.max),
                      at.toScreen({q.min.x, q.max.y})};
    if (snap) {
      // Rounds one corner and takes the rest from the atlas size, so texels and pixels match one
      // to one; rounding each corner separately could change the size by a pixel.
      const Vec2 a = glm::round(corner[0]), b = a + Vec2(q.atlas.z, q.atlas.w);
      corner[0] = a, corner[1] = {b.x, a.y}, corner[2] = b, corner[3] = {a.x, b.y};
    }
    // Corners run from the bottom left, and atlas rows run down, so the bottom corners take the
    // larger v.
    batch.addQuad({corner[0], {uv0.x, uv1.y}, at.color}, {corner[1], {uv1.x, uv1.y}, at.color},
                  {corner[2], {uv1.x, uv0.y}, at.color}, {corner[3], {uv0.x, uv0.y}, at.color});
  }
}

void Text::reflect(TypeBuilder<Text>& b) {
  b.inherits<Graphic>()
      .field("text", &Text::text)
      .field("font", &Text::font)
      .field("fontSize", &Text::fontSize)
      .field("lineSpacing", &Text::lineSpacing)
      .field("alignment", &Text::alignment)
      .field("wrap", &Text::wrap);
}

}  // namespace eng
