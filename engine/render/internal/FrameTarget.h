#pragma once
// Where frames are drawn. A window's frames go straight into its back buffer,
// which holds the frame only until it is presented; an offscreen drawable is
// never shown, so its frames go into a colour + depth framebuffer of our own that
// keeps the last one for captures.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace eng::detail {

class FrameTarget {
public:
  explicit FrameTarget(bool ownBuffers) : ownBuffers_(ownBuffers) {}
  ~FrameTarget();
  FrameTarget(const FrameTarget&) = delete;
  FrameTarget& operator=(const FrameTarget&) = delete;

  // Binds the target for drawing at `size`, remaking our own buffers when it changed.
  void bind(glm::ivec2 size);
  // RGB rows, top row first; empty before the first bind.
  std::vector<std::uint8_t> readRgb() const;
  glm::ivec2 size() const { return size_; }
  bool ownBuffers() const { return ownBuffers_; }

private:
  void release();
  bool ownBuffers_;
  unsigned fbo_ = 0;  // 0: the drawable's own framebuffer
  unsigned color_ = 0;
  unsigned depth_ = 0;
  glm::ivec2 size_{0};
};

}  // namespace eng::detail
