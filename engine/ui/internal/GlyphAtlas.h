#pragma once
// One texture holding every glyph the interface has drawn, the sprites' pictures
// and a white block for plain rects, so a canvas draws with one texture. Glyphs
// are baked on first use, into the one picture in place (marked, so the
// renderer sends only what changed). The atlas grows (a bigger picture keeping
// what it holds) up to kMaxSize; when that is full it is wiped and
// generation() changes, and whoever kept atlas rects asks again.
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/ImageData.h"

namespace eng::detail {

class FontFace;

struct AtlasGlyph {
  glm::ivec4 rect{0};  // x, y (from the top row), width, height in atlas pixels
  int left = 0;        // bitmap edge right of the pen, pixels
  int top = 0;         // bitmap top above the baseline, pixels
  float advance = 0;   // pixels
};

class GlyphAtlas {
public:
  static constexpr int kInitialSize = 512;
  static constexpr int kMaxSize = 4096;

  static GlyphAtlas& instance();

  const AtlasGlyph& glyph(const FontFace& face, int glyph, int pixels);
  // What a missing glyph looks like: a hollow box an em tall.
  const AtlasGlyph& box(int pixels);
  // Where a sprite's picture sits; nullopt when it is too large to pack.
  std::optional<glm::ivec4> image(const std::shared_ptr<const ImageData>& picture);
  // The middle of the white block: plain rects sample only this.
  glm::vec2 whiteUv() const { return {kWhite / 2.0f, kWhite / 2.0f}; }

  glm::ivec2 size() const { return {image_->width, image_->height}; }
  std::uint64_t generation() const { return generation_; }
  // The picture to draw. Later bakes of the same size and generation write
  // into it, so a frame drawn after them shows them too; a grown or wiped
  // atlas is a new picture, as the old one matches the rects batched with it.
  std::shared_ptr<const ImageData> texture() const { return image_; }
  // Back to an empty atlas (a new generation).
  void wipe();

private:
  static constexpr int kWhite = 8;
  static constexpr int kPadding = 2;
  static constexpr int kPicturePadding = 8;
  GlyphAtlas();
  std::optional<glm::ivec2> allocate(int w, int h, int padding);
  bool grow();
  void put(const AtlasGlyph& g, const std::vector<unsigned char>& coverage);

  struct Shelf {
    int y, height, x;
  };
  struct GlyphKey {
    const FontFace* face;
    int glyph;
    int pixels;
    bool operator==(const GlyphKey&) const = default;
  };
  struct GlyphKeyHash {
    size_t operator()(const GlyphKey& k) const {
      return std::hash<const void*>()(k.face) ^ (std::hash<int>()(k.glyph) * 31) ^ (std::hash<int>()(k.pixels) << 20);
    }
  };
  struct Picture {
    std::weak_ptr<const ImageData> source;
    std::optional<glm::ivec4> rect;
  };

  std::shared_ptr<ImageData> image_;
  std::vector<Shelf> shelves_;
  std::unordered_map<GlyphKey, AtlasGlyph, GlyphKeyHash> glyphs_;
  std::unordered_map<const ImageData*, Picture> pictures_;
  std::uint64_t generation_ = 1;
};

}  // namespace eng::detail
