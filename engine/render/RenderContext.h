#pragma once
// The surface the renderer draws to: an SDL window with a GL 3.3 core context, the
// same path on SDL's offscreen driver (a real GL context without a display), or no
// GL at all for pure simulation. One backend per file.
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace eng {

enum class RenderBackend { Window, Offscreen, None };

struct RenderContextDef {
  RenderBackend backend = RenderBackend::Window;
  glm::ivec2 size{540, 960};  // window size; the drawable size offscreen and without GL
  std::string title = "glintrun";
  bool vsync = true;  // window only; offscreen frames are never throttled
};

class RenderContext {
public:
  // Null when the backend cannot start; `error` (if given) says why.
  static std::unique_ptr<RenderContext> create(const RenderContextDef& def, std::string* error = nullptr);

  RenderContext() = default;
  RenderContext(const RenderContext&) = delete;
  RenderContext& operator=(const RenderContext&) = delete;
  virtual ~RenderContext() = default;

  virtual RenderBackend backend() const = 0;
  virtual bool hasGl() const = 0;
  // Pixels the frame is drawn at (the window's size times its pixel density).
  virtual glm::ivec2 drawableSize() const = 0;
  virtual void setSize(glm::ivec2 size) = 0;
  // Shows the drawn frame; does nothing without a window.
  virtual void present() = 0;
  // How many times present() was called.
  virtual std::uint64_t presents() const = 0;
  // Null for the none backend.
  virtual SDL_Window* window() const = 0;
};

const char* backendName(RenderBackend backend);

}  // namespace eng
