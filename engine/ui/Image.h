#pragma once
// A coloured rect, optionally showing a sprite. Sliced keeps the sprite's
// borders at their size; Filled shows only fillAmount (0..1) of the rect,
// growing from fillOrigin:
//   Horizontal  0 left, 1 right
//   Vertical    0 bottom, 1 top
//   Radial360   0 bottom, 1 right, 2 top, 3 left, sweeping clockwise unless told not to
// Data names the kind "imageType": a component's "type" is its class.
#include "engine/core/Codec.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

template <> struct Codec<ImageType> {
  static Json toJson(ImageType t);
  static void fromJson(ImageType& t, const Json& j, LoadContext& ctx);
};
template <> struct Codec<FillMethod> {
  static Json toJson(FillMethod m);
  static void fromJson(FillMethod& m, const Json& j, LoadContext& ctx);
};

class Image final : public Graphic {
public:
  Ref<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;
  int fillOrigin = 0;
  bool fillClockwise = true;

  void appendGeometry(detail::UiBatch& batch, const detail::UiPlacement& at) const override;

  static void reflect(TypeBuilder<Image>& b);
};

}  // namespace eng
