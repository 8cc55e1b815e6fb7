#pragma once
// The last drawn frame for game code (the share button's screenshot). The
// host names where frames come from; runs that draw nothing have none.
#include <functional>
#include <optional>

#include "engine/render/Renderer.h"

namespace eng {

class ScreenCapture {
public:
  using Source = std::function<RgbImage()>;
  static void setSource(Source source);
  // Empty when nothing draws or nothing was drawn yet.
  static std::optional<RgbImage> lastFrame();
};

}  // namespace eng
