#pragma once
// The SDL window + GL 3.3 core context shared by the window and offscreen backends;
// they differ only in the video driver, visibility and swap interval.
#include <memory>
#include <string>

#include "engine/render/RenderContext.h"

namespace eng::detail {

struct SdlGlOptions {
  const char* videoDriver = nullptr;  // null: SDL's choice (SDL_VIDEODRIVER is honoured)
  bool hidden = false;
  bool resizable = true;
  int swapInterval = 1;
};

std::unique_ptr<RenderContext> openSdlGlContext(RenderBackend backend, const RenderContextDef& def,
                                                const SdlGlOptions& options, std::string& error);

}  // namespace eng::detail
