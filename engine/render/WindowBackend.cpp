// Window backend: a resizable desktop window, vsync on when asked.
#include "engine/render/internal/Backends.h"
#include "engine/render/internal/SdlGlContext.h"

namespace eng::detail {

std::unique_ptr<RenderContext> createWindowContext(const RenderContextDef& def, std::string& error) {
  SdlGlOptions options;
  options.swapInterval = def.vsync ? 1 : 0;
  return openSdlGlContext(RenderBackend::Window, def, options, error);
}

}  // namespace eng::detail
