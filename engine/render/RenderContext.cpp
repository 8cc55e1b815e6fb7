/*
 * Starts the backend a definition asks for and gives backends their names for the log. The
 * creation functions report failure by a null context, which create() logs and passes on, so
 * callers must check the result.
 */
#include "engine/render/RenderContext.h"

#include "engine/core/Log.h"
#include "engine/render/internal/Backends.h"

namespace eng {

std::unique_ptr<RenderContext> RenderContext::create(const RenderContextDef& def, std::string* error) {
  std::string why;
  std::unique_ptr<RenderContext> ctx;
  switch (def.backend) {
    case RenderBackend::Window: ctx = detail::createWindowContext(def, why); break;
    case RenderBackend::Offscreen: ctx = detail::createOffscreenContext(def, why); break;
    case RenderBackend::None: ctx = detail::createNoneContext(def); break;
  }
  if (!ctx) {
    log::error("render: cannot start the {} backend: {}", backendName(def.backend), why);
    // `error` is written on failure only; after a success the caller's string is unchanged.
    if (error) *error = why;
    return nullptr;
  }
  const glm::ivec2 size = ctx->drawableSize();
  log::info("render: {} backend, drawable {}x{}", backendName(def.backend), size.x, size.y);
  return ctx;
}

const char* backendName(RenderBackend backend) {
  switch (backend) {
    case RenderBackend::Window: return "window";
    case RenderBackend::Offscreen: return "offscreen";
    case RenderBackend::None: return "none";
  }
  // Reached only by a value outside the enumerators.
  return "unknown";
}

}  // namespace eng
