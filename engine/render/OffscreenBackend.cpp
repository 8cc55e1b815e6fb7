// Offscreen backend: the window path on SDL's offscreen driver (EGL, no display
// server), hidden and unthrottled, for headless screenshots and render tests.
#include "engine/render/internal/Backends.h"
#include "engine/render/internal/SdlGlContext.h"

namespace eng::detail {

std::unique_ptr<RenderContext> createOffscreenContext(const RenderContextDef& def, std::string& error) {
  SdlGlOptions options;
  options.videoDriver = "offscreen";
  options.hidden = true;
  options.resizable = false;
  options.swapInterval = 0;
  return openSdlGlContext(RenderBackend::Offscreen, def, options, error);
}

}  // namespace eng::detail
