#pragma once
// A picture an image draws, with optional borders that keep their size when
// the image is sliced. Pictures are generated until the game ships textures:
//   "white"    a plain square
//   "rounded"  a rounded rectangle (sliced: its corners stay round at any size)
//   "circle"   an anti-aliased disc
#include <memory>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"
#include "engine/render/ImageData.h"

namespace eng {

class Sprite final : public Asset {
public:
  std::shared_ptr<const ImageData> picture;
  // Left, bottom, right, top, in picture pixels (one pixel is one interface unit).
  Vec4 border{0, 0, 0, 0};

  // Null for a name that is none of the generated shapes.
  static std::unique_ptr<Sprite> generate(std::string_view shape);
  static std::unique_ptr<Asset> load(std::string_view name);
};

}  // namespace eng
