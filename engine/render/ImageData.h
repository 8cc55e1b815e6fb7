#pragma once
// CPU-side RGBA8 picture, top row first (as image files store it).
#include <cstdint>
#include <vector>

#include "engine/render/ImageEdits.h"

namespace eng {

struct ImageData {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
  // Kept by pictures changed after they were first drawn (the interface's atlas).
  ImageEdits edits{};

  bool valid() const {
    return width > 0 && height > 0 && rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  }
  // Call after writing `rect` of a picture that may already have been drawn.
  void markChanged(PixelRect rect) { edits.mark(rect, width, height); }
};

}  // namespace eng
