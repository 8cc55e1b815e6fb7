#include "engine/render/internal/SkyPass.h"

#include <algorithm>

#include <glad/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/internal/LazyProgram.h"

namespace eng::detail {
namespace {

// The view ray is linear across the screen (forward + x * right + y * up, scaled by
// the frustum), so the vertices work it out and the rasteriser interpolates it.
// At z = w the triangle lies on the far plane and only fills what geometry left.
const char* const kSkyVertex = R"(#version 330 core
uniform vec3 uForward;
uniform vec3 uRight;
uniform vec3 uUp;
out vec3 vDir;
void main() {
  vec2 p = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
  vDir = uForward + p.x * uRight + p.y * uUp;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vDir;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform vec3 uTint;
uniform float uExponent;
out vec4 fragColor;
void main() {
  float y = normalize(vDir).y;
  float t = pow(abs(y), uExponent);
  vec3 c = y >= 0.0 ? mix(uHorizon, uTop, t) : mix(uHorizon, uBottom, t);
  fragColor = vec4(c * uTint, 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() { glGenVertexArrays(1, &vao_); }

SkyPass::~SkyPass() { glDeleteVertexArrays(1, &vao_); }

void SkyPass::buildProgram() {
  shader_.emplace("sky", kSkyVertex, kSkyFragment);
  if (!shader_->valid()) return;
  forward_ = shader_->location("uForward");
  right_ = shader_->location("uRight");
  up_ = shader_->location("uUp");
  top_ = shader_->location("uTop");
  horizon_ = shader_->location("uHorizon");
  bottom_ = shader_->location("uBottom");
  tint_ = shader_->location("uTint");
  exponent_ = shader_->location("uExponent");
}

void SkyPass::draw(const CameraPass& cam, const Environment& env, RenderStats& stats) {
  if (!programReady(shader_, [this] { buildProgram(); })) return;
  shader_->use();
  // Orthographic rays are all parallel; perspective ones spread with the frustum.
  const glm::vec2 spread = cam.orthographic ? glm::vec2(0.0f) : cam.frustumSlope;
  glUniform3fv(forward_, 1, glm::value_ptr(cam.forward));
  glUniform3fv(right_, 1, glm::value_ptr(cam.right * spread.x));
  glUniform3fv(up_, 1, glm::value_ptr(cam.up * spread.y));
  glUniform3fv(top_, 1, glm::value_ptr(glm::vec3(env.skyTop)));
  glUniform3fv(horizon_, 1, glm::value_ptr(glm::vec3(env.skyHorizon)));
  glUniform3fv(bottom_, 1, glm::value_ptr(glm::vec3(env.skyBottom)));
  glUniform3fv(tint_, 1, glm::value_ptr(glm::vec3(env.skyTint)));
  glUniform1f(exponent_, std::max(env.skyExponent, 1e-3f));
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.drawCalls += 1;
  stats.triangles += 1;
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

}  // namespace eng::detail
