#pragma once
// One face of a font file read with stb_truetype. Faces are loaded once per
// file and index and live for the whole run; a file that cannot be read gives
// a face that has no glyphs (logged once), so text falls back to boxes.
#include <memory>
#include <string>
#include <vector>

#include "engine/data/MappedFile.h"

namespace eng::detail {

struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0;  // pixels from the pen to the bitmap's left edge
  int top = 0;   // pixels from the baseline up to the bitmap's top row
  std::vector<unsigned char> coverage;  // width * height, top row first
};

class FontFace {
public:
  // Shared face for `path` and face `index` (for .ttc collections).
  static FontFace& get(const std::string& path, int index = 0);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool valid() const { return valid_; }
  const std::string& path() const { return path_; }
  // 0 when the face has no glyph for the code point.
  int glyphIndex(char32_t codePoint) const;
  // Pixels per font unit for an em of `pixels`.
  float scaleForEm(float pixels) const;
  // Font units.
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }  // negative: below the baseline
  int lineGap() const { return lineGap_; }
  int advance(int glyph) const;
  int kerning(int glyph, int next) const;
  GlyphBitmap render(int glyph, float scale) const;

private:
  FontFace(std::string path, int index);
  struct Stb;

  std::string path_;
  // Mapped, not read: the CJK face alone is 5 MB.
  MappedFile file_;
  std::unique_ptr<Stb> stb_;
  bool valid_ = false;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace eng::detail
