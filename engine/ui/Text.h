#pragma once
// UTF-8 text drawn in its element's rect. Glyphs come from the font's faces in
// order (the default font covers Latin, symbols such as "∞", Hangul, kana and
// kanji), baked at the size they appear on screen.
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/internal/TextLayout.h"

namespace eng {

class Text final : public Graphic {
public:
  std::string text;
  Ref<Font> font;  // none: the default font
  float fontSize = 40;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;

  const Font& resolvedFont() const { return font ? *font : Font::fallback(); }
  // The glyphs for a canvas of `canvasScale` and a rect of `rectSize`, kept
  // until one of them or a field changes.
  const detail::TextLayoutResult& layout(float canvasScale, Vec2 rectSize) const;

  void appendGeometry(detail::UiBatch& batch, const detail::UiPlacement& at) const override;

  static void reflect(TypeBuilder<Text>& b);

private:
  struct CacheKey {
    std::string text;
    const Font* font = nullptr;
    detail::TextStyle style;
    std::uint64_t atlasGeneration = 0;
  };
  mutable CacheKey key_;
  mutable detail::TextLayoutResult cached_;
  mutable bool cacheValid_ = false;
};

}  // namespace eng
