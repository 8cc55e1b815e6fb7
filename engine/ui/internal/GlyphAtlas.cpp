/*
 * Packs glyph bitmaps, sprite pictures and a white block into one RGBA picture and remembers where
 * each went. A lookup that misses renders or copies its pixels into space found by allocate, which
 * fills horizontal shelves, opens new ones below, doubles the picture and finally wipes
 * everything. Because any miss can wipe, rects taken earlier hold only while generation() is
 * unchanged, and map entries must be written after allocating.
 */
#include "engine/ui/internal/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/internal/FontFace.h"

namespace eng::detail {

GlyphAtlas& GlyphAtlas::instance() {
  static GlyphAtlas atlas;
  return atlas;
}

GlyphAtlas::GlyphAtlas() { wipe(); }

// Starts with a new picture rather than clearing the old one, so frames still holding the old one
// keep their pixels. Both lookup maps are emptied because their rects no longer apply.
void GlyphAtlas::wipe() {
  auto img = std::make_shared<ImageData>();
  img->width = img->height = kInitialSize;
  img->rgba.assign(static_cast<size_t>(kInitialSize) * kInitialSize * 4, 0);
  for (int y = 0; y < kWhite; ++y)
    for (int x = 0; x < kWhite; ++x) std::fill_n(&img->rgba[(static_cast<size_t>(y) * kInitialSize + x) * 4], 4, 255);
  image_ = std::move(img);
  // The white block owns the corner; packing starts beside it.
  shelves_.assign(1, Shelf{0, kWhite + kPadding, kWhite + kPadding});
  glyphs_.clear();
  pictures_.clear();
  ++generation_;
}

// Doubles each side, from 512 up to 4096, and returns false at the limit. Contents keep their
// pixel positions, so rects and shelves stay valid and the generation does not change; only uvs
// divided by the old size go stale.
bool GlyphAtlas::grow() {
  const int old = image_->width;
  if (old >= kMaxSize) return false;
  const int size = old * 2;
  auto img = std::make_shared<ImageData>();
  img->width = img->height = size;
  img->rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  for (int y = 0; y < old; ++y)
    std::copy_n(&image_->rgba[static_cast<size_t>(y) * old * 4], static_cast<size_t>(old) * 4,
                &img->rgba[static_cast<size_t>(y) * size * 4]);
  image_ = std::move(img);
  return true;
}

// Returns the top-left corner of a free area, or nullopt when the request could not fit even the
// largest atlas. That early check also ends the loop: whatever passes it fits after enough growing
// or a wipe.
std::optional<glm::ivec2> GlyphAtlas::allocate(int w, int h, int padding) {
  const int pw = w + padding, ph = h + padding;
  if (pw > kMaxSize || ph > kMaxSize) return std::nullopt;
  for (;;) {
    const int width = image_->width;
    for (Shelf& s : shelves_)
      // A shelf much taller than the glyph would waste its height.
      if (ph <= s.height && ph * 4 >= s.height * 3 && s.x + pw <= width) {
        const glm::ivec2 at{s.x, s.y};
        s.x += pw;
        return at;
      }
    const int top = shelves_.back().y + shelves_.back().height;
    if (top + ph <= image_->height && pw <= width) {
      shelves_.push_back({top, ph, pw});
      return glm::ivec2{0, top};
    }
    if (!grow()) {
      log::warn("interface: the glyph atlas is full at {0}x{0}; starting it over", kMaxSize);
      wipe();
    }
  }
}

// Writes white with the coverage as alpha, so the glyph's colour can come from the vertices.
void GlyphAtlas::put(const AtlasGlyph& g, const std::vector<unsigned char>& coverage) {
  ImageData& img = *image_;
  for (int y = 0; y < g.rect.w; ++y)
    for (int x = 0; x < g.rect.z; ++x) {
      auto* px = &img.rgba[(static_cast<size_t>(g.rect.y + y) * static_cast<size_t>(img.width) + static_cast<size_t>(g.rect.x + x)) * 4];
      px[0] = px[1] = px[2] = 255;
      px[3] = coverage[static_cast<size_t>(y) * static_cast<size_t>(g.rect.z) + static_cast<size_t>(x)];
    }
  img.markChanged({g.rect.x, g.rect.y, g.rect.z, g.rect.w});
}

const AtlasGlyph& GlyphAtlas::glyph(const FontFace& face, int glyph, int pixels) {
  const GlyphKey key{&face, glyph, pixels};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  const float scale = face.scaleForEm(static_cast<float>(pixels));
  GlyphBitmap bmp = face.render(glyph, scale);
  AtlasGlyph g;
  g.left = bmp.left;
  g.top = bmp.top;
  g.advance = static_cast<float>(face.advance(glyph)) * scale;
  // A glyph without ink takes no space but is still cached, with an empty rect and its advance.
  if (bmp.width > 0) {
    const auto at = allocate(bmp.width, bmp.height, kPadding);
    if (at) {
      g.rect = {at->x, at->y, bmp.width, bmp.height};
      put(g, bmp.coverage);
    }
  }
  // Stored only now, since allocate may have emptied the map. The same holds in box.
  return glyphs_[key] = g;
}

const AtlasGlyph& GlyphAtlas::box(int pixels) {
  // The null face keeps boxes apart from real glyphs, whose key holds a face's address.
  const GlyphKey key{nullptr, 0, pixels};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  // For 40 pixels the box is 22 by 28 with a 2 pixel outline, a left gap of 2 and an advance of
  // 26.
  const int w = std::max(2, static_cast<int>(std::lround(pixels * 0.55))), h = std::max(2, static_cast<int>(std::lround(pixels * 0.7)));
  const int t = std::max(1, pixels / 16);
  std::vector<unsigned char> cov(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (x < t || y < t || x >= w - t || y >= h - t) cov[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = 255;
  AtlasGlyph g;
  g.left = std::max(1, pixels / 20);
  g.top = h;
  g.advance = static_cast<float>(w + 2 * g.left);
  if (const auto at = allocate(w, h, kPadding)) {
    g.rect = {at->x, at->y, w, h};
    put(g, cov);
  }
  return glyphs_[key] = g;
}

std::optional<glm::ivec4> GlyphAtlas::image(const std::shared_ptr<const ImageData>& picture) {
  if (!picture || !picture->valid()) return std::nullopt;
  // An expired entry at this address belonged to an earlier picture.
  if (auto it = pictures_.find(picture.get()); it != pictures_.end() && !it->second.source.expired())
    return it->second.rect;
  // Sprites are drawn scaled down, so their mipmaps need a margin all round.
  auto at = allocate(picture->width + 2 * kPicturePadding, picture->height + 2 * kPicturePadding, 0);
  // Moves from the reserved area to the picture inside it: a 100 by 50 picture reserves 116 by 66
  // and starts 8 pixels in from each side.
  if (at) *at += kPicturePadding;
  if (!at) log::warnOnce("atlas-picture", "interface: a sprite picture is too large for the atlas and is drawn plain");
  // Looked up after allocate, because a wipe there would leave this reference dangling.
  Picture& p = pictures_[picture.get()];
  p.source = picture;
  p.rect.reset();
  if (!at) return std::nullopt;
  ImageData& img = *image_;
  for (int y = 0; y < picture->height; ++y)
    std::copy_n(&picture->rgba[static_cast<size_t>(y) * static_cast<size_t>(picture->width) * 4],
                static_cast<size_t>(picture->width) * 4,
                &img.rgba[(static_cast<size_t>(at->y + y) * static_cast<size_t>(img.width) + static_cast<size_t>(at->x)) * 4]);
  img.markChanged({at->x, at->y, picture->width, picture->height});
  p.rect = glm::ivec4{at->x, at->y, picture->width, picture->height};
  return p.rect;
}

}  // namespace eng::detail
