#pragma once
// A font for interface text: a list of faces tried in order for each glyph,
// so Latin, symbols, Hangul, kana and kanji all find one. Assets:
//   "default"  DejaVu Sans, then WenQuanYi Micro Hei
//   "cjk"      WenQuanYi Micro Hei first (Latin in the same face as the CJK text)
//   anything else: assets/fonts/<name>.ttf or .ttc, then the default faces
// $GLINTRUN_FONT_LATIN and $GLINTRUN_FONT_CJK replace the two system files.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

namespace detail {
class FontFace;
}

class Font final : public Asset {
public:
  explicit Font(std::vector<detail::FontFace*> faces) : faces_(std::move(faces)) {}
  const std::vector<detail::FontFace*>& faces() const { return faces_; }
  // The face that draws `codePoint` and its glyph, or {null, 0} for a box.
  std::pair<detail::FontFace*, int> glyphFor(char32_t codePoint) const;
  // Vertical metrics come from the first face that could be read.
  detail::FontFace* primary() const;

  // Used by text without a font (and when assets were cleared).
  static const Font& fallback();
  static std::string latinPath();
  static std::string cjkPath();
  static std::unique_ptr<Asset> load(std::string_view name);

private:
  std::vector<detail::FontFace*> faces_;
};

}  // namespace eng
