#include "engine/render/internal/FogShading.h"

#include <algorithm>

namespace eng::detail {

FogUniforms fogUniforms(const Environment& env) {
  FogUniforms f;
  f.enabled = env.fog;
  f.color = glm::vec3(env.fogColor);
  // A zero-width range would divide by zero; treat it as a hard edge.
  f.range = {env.fogStart, 1.0f / std::max(env.fogEnd - env.fogStart, 1e-4f)};
  return f;
}

std::string fragmentSource(const char* body, const std::string& defines) {
  std::string source = "#version 330 core\n" + defines;
  source += R"(uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
vec3 applyFog(vec3 c, float depth) {
  if (!uFog) return c;
  return mix(uFogColor, c, clamp(1.0 - (depth - uFogRange.x) * uFogRange.y, 0.0, 1.0));
}
)";
  source += body;
  return source;
}

}  // namespace eng::detail
