/*
 * Keeps one size for the whole process, 540 x 960 until setSize replaces it.
 */
#include "engine/render/Screen.h"

#include <glm/common.hpp>

namespace eng {

glm::ivec2& Screen::storage() {
  static glm::ivec2 size{540, 960};
  return size;
}

void Screen::setSize(glm::ivec2 size) { storage() = glm::max(size, glm::ivec2(1)); }

}  // namespace eng
