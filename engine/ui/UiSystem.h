#pragma once
// The interface's place in the frame. install() hooks pointer routing (and
// the script driver's `click`) into PointerRouting and lays the canvases out
// once per frame in the render phase, before anything draws, so element
// positions are current by the end of the frame even without a display.
// appendInterface() adds what the interface draws to a frame.
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/Math.h"

namespace eng {

class GameObject;
struct RenderFrame;

// Interface draw items carry only this layer bit; scene cameras lose it.
inline constexpr std::uint32_t kInterfaceLayerMask = 1u << 31;

class UiSystem {
public:
  static void install();
  static void uninstall();
  // Lays out the active scene's canvases for a screen of `screen` pixels now.
  static void layout(glm::ivec2 screen);
  // The topmost element that takes the pointer at screen point `p` (pixels,
  // origin bottom-left), laid out for the current screen; null where the
  // pointer would reach only the 3D scene.
  static GameObject* elementAt(Vec2 p);
};

// After the scene's cameras: one orthographic screen camera per canvas group
// (canvases drawn after a scene camera, then the overlays above every camera),
// each with one draw item holding that group's triangles in painter's order.
void appendInterface(RenderFrame& frame, glm::ivec2 screenSize);

}  // namespace eng
