#pragma once
// Linear fog, shared by every pass that draws into the scene: the uniforms it
// takes and the GLSL function each fragment stage gets.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/RenderFrame.h"

namespace eng::detail {

// Fog as the shaders take it: range.x start, range.y 1 / (end - start).
struct FogUniforms {
  bool enabled = false;
  glm::vec3 color{0.5f};
  glm::vec2 range{0.0f, 1.0f};
};

FogUniforms fogUniforms(const Environment& env);

// A fragment stage: the GLSL version line, `defines` (whole #define lines),
// applyFog(colour, depth) over the uFog / uFogColor / uFogRange uniforms, then `body`.
std::string fragmentSource(const char* body, const std::string& defines = {});

}  // namespace eng::detail
