/*
 * Directs drawing to framebuffer 0 or to a colour and depth-stencil framebuffer it owns, as
 * ownBuffers_ says. bind records the size and remakes the owned buffers when needed; readRgb
 * relies on that size and framebuffer to copy pixels out. The GL context must be current for both,
 * and for destruction while buffers exist.
 */
#include "engine/render/internal/FrameTarget.h"

#include <algorithm>

#include <glad/gl.h>
#include <glm/common.hpp>

#include "engine/core/Log.h"

namespace eng::detail {

FrameTarget::~FrameTarget() { release(); }

void FrameTarget::release() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (color_) glDeleteRenderbuffers(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  fbo_ = color_ = depth_ = 0;
  size_ = glm::ivec2(0);
}

void FrameTarget::bind(glm::ivec2 size) {
  // A zero or negative side becomes 1, so a size_ of zero means nothing is bound yet.
  size = glm::max(size, glm::ivec2(1));
  if (!ownBuffers_) {
    size_ = size;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return;
  }
  if (!fbo_ || size != size_) {
    // release zeroes size_, so the new size is stored after it.
    release();
    size_ = size;
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
      log::errorOnce("render-target", "render: the frame target is incomplete; frames will be blank");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

std::vector<std::uint8_t> FrameTarget::readRgb() const {
  if (size_.x <= 0) return {};
  const auto row = static_cast<std::size_t>(size_.x) * 3;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(size_.y));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  // Framebuffer 0 has a back buffer to select; the owned one reads colour attachment 0 by default.
  if (!fbo_) glReadBuffer(GL_BACK);
  // The default alignment of 4 would pad a 9-byte row of three pixels to 12 and overrun the
  // buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  // GL reads bottom-up; images are stored top row first.
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < size_.y; ++y)
    std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
                topDown.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(size_.y - 1 - y) * row));
  return topDown;
}

}  // namespace eng::detail
