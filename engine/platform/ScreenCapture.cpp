/*
 * Keeps one replaceable frame source and asks it for an image on each request.
 */
#include "engine/platform/ScreenCapture.h"

namespace eng {
namespace {
ScreenCapture::Source& source() {
  static ScreenCapture::Source s;
  return s;
}
}  // namespace

void ScreenCapture::setSource(Source s) { source() = std::move(s); }

std::optional<RgbImage> ScreenCapture::lastFrame() {
  if (!source()) return std::nullopt;
  RgbImage image = source()();
  // An image without size or pixels counts as no frame.
  if (image.width <= 0 || image.height <= 0 || image.rgb.empty()) return std::nullopt;
  return image;
}

}  // namespace eng
