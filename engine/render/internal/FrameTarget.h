#pragma once
// The frame is drawn into this colour + depth framebuffer and then copied to the
// drawable, so a capture reads what was drawn whether or not it was presented.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace eng::detail {

class FrameTarget {
public:
  FrameTarget() = default;
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds the target for drawing, remaking it when `size` changed.
  void bind(glm::ivec2 size);
  void copyToDrawable(glm::ivec2 drawableSize) const;
  // RGB rows, top row first.
  std::vector<std::uint8_t> readRgb() const;
  glm::ivec2 size() const { return size_; }

private:
  void release();
  unsigned fbo_ = 0;
  unsigned color_ = 0;
  unsigned depth_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace eng::detail
