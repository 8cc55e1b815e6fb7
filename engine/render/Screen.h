#pragma once
// The size of the screen in pixels, as cameras and the interface see it. The host
// sets it from the drawable (or from --size when nothing is drawn).
#include <glm/vec2.hpp>

namespace eng {

class Screen {
public:
  static glm::ivec2 size() { return storage(); }
  static int width() { return storage().x; }
  static int height() { return storage().y; }
  // Clamped to at least 1 x 1, so no camera maths divides by zero.
  static void setSize(glm::ivec2 size);

private:
  static glm::ivec2& storage();
};

}  // namespace eng
