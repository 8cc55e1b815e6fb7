/*
 * Works in baked pixels throughout and converts to element units only when the quads are written.
 * layoutText decodes the string, shape turns it into a flat run of items, breakLines cuts that run
 * into index ranges, and a last loop walks each range with a pen. Items hold atlas rectangles, so
 * they are good only for the atlas generation they were shaped in, which the result records.
 */
#include "engine/ui/internal/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"
#include "engine/ui/internal/FontFace.h"
#include "engine/ui/internal/GlyphAtlas.h"
#include "engine/ui/internal/Utf8.h"

namespace eng::detail {
namespace {

// A newline is an item too, with no glyph and no advance, so that breakLines can see it. Item
// indices may differ from string indices because shape drops some characters.
struct Item {
  char32_t cp;
  AtlasGlyph glyph;
  float advance;  // pixels, kerning with the next glyph included
  bool box;
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Ideographs and kana break anywhere; Hangul, like Latin, breaks between words.
bool breaksAnywhere(char32_t c) {
  // Two of the three Hangul ranges lie above 0x2E80 and would pass the test below, so they are
  // taken out: U+4E00 gives true, U+AC00 false.
  const bool hangul = (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xAC00 && c <= 0xD7AF);
  return c >= 0x2E80 && !hangul && c < 0xFF00;
}

std::vector<Item> shape(const std::u32string& text, const Font& font, int pixels) {
  GlyphAtlas& atlas = GlyphAtlas::instance();
  std::vector<Item> items;
  items.reserve(text.size());
  const FontFace* prevFace = nullptr;
  int prevGlyph = 0;
  for (char32_t cp : text) {
    if (cp == U'\r') continue;
    if (cp == U'\n') {
      items.push_back({cp, {}, 0, false});
      // Kerning must not reach across a line end, or it would be added to the newline's zero
      // advance.
      prevFace = nullptr;
      continue;
    }
    // Other control characters draw nothing, not even a box.
    if (cp < 0x20 && cp != U'\t') continue;
    const char32_t look = cp == U'\t' ? U' ' : cp;
    auto [face, g] = font.glyphFor(look);
    Item it{cp, {}, 0, face == nullptr && !isSpace(cp)};
    if (!face && isSpace(cp)) {
      // Without a face a space stays blank, about as wide as a usual one.
      it.glyph.advance = 0.3f * static_cast<float>(pixels);
    } else if (face) {
      it.glyph = atlas.glyph(*face, g, pixels);
      // The previous item is already stored, so the pair's kerning is added to its advance. Glyph
      // numbers belong to one face, hence the check that both glyphs share it.
      if (face == prevFace && prevGlyph)
        items.back().advance += static_cast<float>(face->kerning(prevGlyph, g)) * face->scaleForEm(static_cast<float>(pixels));
    } else {
      it.glyph = atlas.box(pixels);
    }
    it.advance = it.glyph.advance;
    items.push_back(it);
    prevFace = face;
    prevGlyph = g;
  }
  return items;
}

struct Line {
  size_t begin, end;  // items [begin, end)
  float width;        // pixels, trailing spaces left out
};

float widthOf(const std::vector<Item>& items, size_t b, size_t e) {
  while (e > b && isSpace(items[e - 1].cp)) --e;
  float w = 0;
  for (size_t i = b; i < e; ++i) w += items[i].advance;
  return w;
}

// Fills lines greedily and returns at least one even for no items, which layoutText relies on when
// it subtracts one from the count. With a width of 100 and items 30 wide, "aa bb" reaches 90 after
// the space; the first b would make 120, so the cut falls at item 3 and the first line measures 60
// without its space.
std::vector<Line> breakLines(const std::vector<Item>& items, float maxWidth, bool wrap) {
  std::vector<Line> lines;
  size_t start = 0;
  const auto close = [&](size_t end, size_t next) {
    lines.push_back({start, end, widthOf(items, start, end)});
    start = next;
  };
  float x = 0;
  size_t lastBreak = 0;  // first item of the next line if we break at the last opportunity
  for (size_t i = 0; i < items.size(); ++i) {
    const Item& it = items[i];
    if (it.cp == U'\n') {
      close(i, i + 1);
      x = 0;
      lastBreak = 0;
      continue;
    }
    if (wrap && !isSpace(it.cp)) {
      if (i > start && breaksAnywhere(it.cp)) lastBreak = i;
      if (x + it.advance > maxWidth && i > start) {
        // With no break opportunity on this line, the word is cut before item i. Requiring i >
        // start lets an item wider than the rect stand alone instead of leaving an empty line.
        const size_t cut = lastBreak > start ? lastBreak : i;
        close(cut, cut);
        while (start < items.size() && isSpace(items[start].cp)) ++start;
        x = 0;
        // Items between the cut and i move down with the break, so their advances count towards
        // the new line.
        for (size_t k = start; k < i; ++k) x += items[k].advance;
        lastBreak = 0;
      }
    }
    x += it.advance;
    if (wrap && (isSpace(it.cp) || breaksAnywhere(it.cp))) lastBreak = i + 1;
  }
  close(items.size(), items.size());
  return lines;
}

}  // namespace

int bakePixels(float fontSize, float canvasScale) {
  const float px = fontSize * canvasScale;
  if (!std::isfinite(px)) return 1;
  // Clamping first keeps huge products away from lround: 14 units at scale 1.25 give 17.5 and bake
  // at 18, at scale 20 they give 280 and bake at 256.
  return static_cast<int>(std::lround(std::clamp(px, 1.0f, static_cast<float>(kMaxBakePixels))));
}

TextLayoutResult layoutText(const std::string& utf8, const Font& font, const TextStyle& style) {
  GlyphAtlas& atlas = GlyphAtlas::instance();
  TextLayoutResult out;
  // Huge sizes are drawn from a bounded bake rather than one bitmap per glyph the size of the screen.
  const int pixels = std::clamp(style.pixels, 1, kMaxBakePixels);
  const float unit = style.fontSize / static_cast<float>(pixels);  // element units per pixel
  if (unit <= 0 || !std::isfinite(unit)) return out;
  const std::u32string text = decodeUtf8(utf8);

  std::vector<Item> items;
  // A full atlas starts over while shaping; shape again so every glyph is of one generation.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Read before shaping, so that a restart during it shows as a difference.
    out.atlasGeneration = atlas.generation();
    items = shape(text, font, pixels);
    if (atlas.generation() == out.atlasGeneration) break;
  }

  float ascent = 0.8f * static_cast<float>(pixels), descent = -0.2f * static_cast<float>(pixels), gap = 0;
  if (const FontFace* f = font.primary()) {
    const float s = f->scaleForEm(static_cast<float>(pixels));
    ascent = static_cast<float>(f->ascent()) * s;
    descent = static_cast<float>(f->descent()) * s;
    gap = static_cast<float>(f->lineGap()) * s;
  }
  const float spacing = std::isfinite(style.lineSpacing) ? style.lineSpacing : 1.0f;
  const float lineHeight = (ascent - descent + gap) * spacing;
  const glm::vec2 rect = style.rectSize / unit;
  const std::vector<Line> lines = breakLines(items, rect.x, style.wrap && rect.x > 0);
  out.lines = static_cast<int>(lines.size());

  // With ascent 16, descent -4, no gap and spacing 1, three lines make a block of 60. Centred, its
  // top is at 30 and the baselines fall at 14, -6 and -26.
  const float block = ascent - descent + lineHeight * static_cast<float>(lines.size() - 1);
  const int v = verticalOf(style.alignment), h = horizontalOf(style.alignment);
  const float top = v > 0 ? rect.y / 2 : v < 0 ? -rect.y / 2 + block : block / 2;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    const float baseline = top - ascent - lineHeight * static_cast<float>(li);
    float pen = h < 0 ? -rect.x / 2 : h > 0 ? rect.x / 2 - line.width : -line.width / 2;
    for (size_t i = line.begin; i < line.end; ++i) {
      const Item& it = items[i];
      if (it.glyph.rect.z > 0) {
        GlyphQuad q;
        q.min = glm::vec2(pen + static_cast<float>(it.glyph.left), baseline + static_cast<float>(it.glyph.top - it.glyph.rect.w)) * unit;
        q.max = q.min + glm::vec2(it.glyph.rect.z, it.glyph.rect.w) * unit;
        q.atlas = it.glyph.rect;
        q.box = it.box;
        out.quads.push_back(q);
      }
      pen += it.advance;
    }
  }
  return out;
}

}  // namespace eng::detail
