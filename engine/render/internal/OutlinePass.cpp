/*
 * Redraws the given meshes with their front faces culled and their vertices pushed outwards, so a
 * coloured rim shows around each shape. The list is sorted so that draws able to share a call sit
 * side by side, their instances are uploaded once in that order, and each run then becomes one
 * instanced call. The program is built by the first call that has something to draw. GL state is
 * put back afterwards, with depth writes on, blending off and clockwise back-face culling.
 */
#include "engine/render/internal/OutlinePass.h"

#include <algorithm>
#include <tuple>

#include <glad/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/internal/LazyProgram.h"

namespace eng::detail {
namespace {

// Clip space spans 2 units across the viewport, so a width of 3 pixels on a 1200 pixel wide target
// is 3 * 2 / 1200 = 0.005, and the factor w cancels the later perspective divide. A normal
// pointing straight along the view has almost no on-screen direction, so that vertex stays put
// rather than dividing by zero.
const char* const kOutlineVertexBody = R"(
uniform vec2 uViewport;
out vec4 vColor;
out float vDepth;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vec4 clip = uViewProj * world;
  // Push along the normal's on-screen direction; scaling by w keeps it in pixels.
  vec2 dir = (uViewProj * vec4(normalize(iNormal * aNormal), 0.0)).xy;
  float len = length(dir);
  if (len > 1e-6) clip.xy += dir / len * iExtra.x * 2.0 / uViewport * clip.w;
  vColor = iColor;
  vDepth = -(uView * world).z;
  gl_Position = clip;
}
)";

const char* const kOutlineFragment = R"(
in vec4 vColor;
in float vDepth;
out vec4 fragColor;
void main() { fragColor = vec4(applyFog(vColor.rgb, vDepth), vColor.a); }
)";

// Draws with equal keys can share one instanced call. Mirrored leads the key, so the winding
// changes at most once over the sorted list.
auto hullKey(const MeshDraw& d) { return std::tuple(d.mirrored, d.mesh, d.range.indexStart, d.range.indexCount); }

}  // namespace

void OutlinePass::buildProgram() {
  shader_.emplace("outline", instancedVertexShader(kOutlineVertexBody), fragmentSource(kOutlineFragment));
  if (!shader_->valid()) return;
  viewProj_ = shader_->location("uViewProj");
  view_ = shader_->location("uView");
  viewport_ = shader_->location("uViewport");
  fog_ = shader_->location("uFog");
  fogColor_ = shader_->location("uFogColor");
  fogRange_ = shader_->location("uFogRange");
}

void OutlinePass::draw(std::vector<MeshDraw>& draws, const CameraPass& cam, const Environment& env,
                       RenderStats& stats) {
  if (draws.empty() || !programReady(shader_, [this] { buildProgram(); })) return;
  std::stable_sort(draws.begin(), draws.end(),
                   [](const MeshDraw& a, const MeshDraw& b) { return hullKey(a) < hullKey(b); });
  staging_.clear();
  // Instance i must belong to draws[i], because bindAt(first) below uses the draw's index as its
  // place in the buffer.
  for (const MeshDraw& d : draws) staging_.push_back(d.instance);
  instances_.upload(staging_);

  const FogUniforms fog = fogUniforms(env);
  shader_->use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(cam.viewProj));
  glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(cam.view));
  glUniform2fv(viewport_, 1, glm::value_ptr(cam.viewportSize));
  glUniform1i(fog_, fog.enabled);
  glUniform3fv(fogColor_, 1, glm::value_ptr(fog.color));
  glUniform2fv(fogRange_, 1, glm::value_ptr(fog.range));

  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (std::size_t first = 0; first < draws.size();) {
    std::size_t last = first + 1;
    while (last < draws.size() && hullKey(draws[last]) == hullKey(draws[first])) ++last;
    // A mirrored model matrix reverses the winding on screen, so the front face is swapped to keep
    // culling the same side.
    glFrontFace(draws[first].mirrored ? GL_CCW : GL_CW);
    draws[first].mesh->bind();
    instances_.bindAt(first);
    draws[first].mesh->drawInstanced(draws[first].range, static_cast<int>(last - first));
    stats.drawCalls += 1;
    stats.instances += static_cast<int>(last - first);
    // For 36 indices and 10 instances this adds 36 / 3 * 10 = 120.
    stats.triangles += static_cast<int>(draws[first].range.indexCount / 3 * (last - first));
    first = last;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glCullFace(GL_BACK);
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

}  // namespace eng::detail
