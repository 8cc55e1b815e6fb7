/*
 * Wraps stb_truetype, whose implementation is compiled into this translation unit with internal
 * linkage. A face maps its file, lets stb parse it in place and then answers metric and bitmap
 * queries. If loading fails, valid_ stays false and the queries return zero or an empty bitmap
 * without touching stb's data.
 */
#include "engine/ui/internal/FontFace.h"

#include <map>

#include "engine/core/Log.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb_truetype.h>

namespace eng::detail {

struct FontFace::Stb {
  stbtt_fontinfo info{};
};

// The map owns each face through a pointer, so returned references stay good as it gains entries.
// Failed faces are kept too, and are not tried again.
FontFace& FontFace::get(const std::string& path, int index) {
  static std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces;
  auto& slot = faces[{path, index}];
  if (!slot) slot.reset(new FontFace(path, index));
  return *slot;
}

FontFace::FontFace(std::string path, int index) : path_(std::move(path)), stb_(std::make_unique<Stb>()) {
  // stbtt_fontinfo keeps a pointer into these bytes, so the mapping must last as long as the face.
  file_ = MappedFile(path_);
  const char* problem = nullptr;
  if (file_.empty()) {
    problem = "cannot be read";
  } else {
    const unsigned char* data = file_.bytes().data();
    // The offset is negative when the file has no face with this index.
    const int offset = stbtt_GetFontOffsetForIndex(data, index);
    if (offset < 0 || !stbtt_InitFont(&stb_->info, data, offset)) problem = "is not a font file stb_truetype reads";
  }
  if (problem) {
    log::errorOnce("font:" + path_, "font " + path_ + " " + problem + "; its text is drawn as boxes");
    file_ = MappedFile();
    return;
  }
  stbtt_GetFontVMetrics(&stb_->info, &ascent_, &descent_, &lineGap_);
  valid_ = true;
}

FontFace::~FontFace() = default;

int FontFace::glyphIndex(char32_t codePoint) const {
  return valid_ ? stbtt_FindGlyphIndex(&stb_->info, static_cast<int>(codePoint)) : 0;
}

float FontFace::scaleForEm(float pixels) const {
  return valid_ ? stbtt_ScaleForMappingEmToPixels(&stb_->info, pixels) : 0.0f;
}

int FontFace::advance(int glyph) const {
  if (!valid_) return 0;
  int adv = 0, lsb = 0;
  stbtt_GetGlyphHMetrics(&stb_->info, glyph, &adv, &lsb);
  return adv;
}

int FontFace::kerning(int glyph, int next) const {
  return valid_ ? stbtt_GetGlyphKernAdvance(&stb_->info, glyph, next) : 0;
}

GlyphBitmap FontFace::render(int glyph, float scale) const {
  GlyphBitmap g;
  if (!valid_) return g;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // stb's y axis points down from the baseline. A box from (2, -28) to (22, 2) gives width 20,
  // height 30, left 2 and top 28.
  stbtt_GetGlyphBitmapBox(&stb_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  g.width = x1 - x0;
  g.height = y1 - y0;
  g.left = x0;
  g.top = -y0;
  // Glyphs without ink, such as a space, end here with no coverage.
  if (g.width <= 0 || g.height <= 0) {
    g.width = g.height = 0;
    return g;
  }
  g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
  stbtt_MakeGlyphBitmap(&stb_->info, g.coverage.data(), g.width, g.height, g.width, scale, scale, glyph);
  return g;
}

}  // namespace eng::detail
