#pragma once
// Turns a string into glyph quads inside a rect: per-glyph font fallback,
// line breaks at '\n', word wrap (between words, and between any two CJK
// characters; a word longer than the line is cut), line spacing and the nine
// alignments. Quads are in element units with the origin at the rect's centre.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/TextAnchor.h"

namespace eng {
class Font;
}

namespace eng::detail {

// Glyphs are never baked larger than this; bigger text is scaled up from it.
inline constexpr int kMaxBakePixels = 256;

// The em in screen pixels that text of `fontSize` units is baked at on a canvas of `canvasScale`.
int bakePixels(float fontSize, float canvasScale);

struct TextStyle {
  float fontSize = 14;      // element units per em
  int pixels = 14;          // the em in screen pixels glyphs are baked at
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;
  glm::vec2 rectSize{0, 0};  // element units
};

struct GlyphQuad {
  glm::vec2 min{0, 0}, max{0, 0};  // element units
  glm::ivec4 atlas{0};             // atlas pixels
  bool box = false;                // no face had this character
};

struct TextLayoutResult {
  std::vector<GlyphQuad> quads;
  int lines = 0;
  std::uint64_t atlasGeneration = 0;
};

TextLayoutResult layoutText(const std::string& utf8, const Font& font, const TextStyle& style);

}  // namespace eng::detail
