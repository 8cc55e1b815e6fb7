#pragma once
// Turns the active scene's render components into the frame the renderer draws:
// its enabled cameras, mesh renderers (with outlines), lines, trails, particle
// systems and the environment. Needs no GL, so it also runs without a display.
#include "engine/render/RenderFrame.h"

namespace eng {

class SceneRenderer {
public:
  // Clears `frame` (keeping its storage) and fills it.
  static void collect(RenderFrame& frame);
};

}  // namespace eng
