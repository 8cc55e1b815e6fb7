#include "engine/render/internal/MeshPass.h"

#include <algorithm>
#include <tuple>

#include <glad/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace eng::detail {

namespace {

const char* const kMeshVertexBody = R"(
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vExtra;
out float vDepth;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = iNormal * aNormal;
  vUv = aUv;
  vColor = aColor * iColor;
  vExtra = iExtra;
  vDepth = -(uView * world).z;
  gl_Position = uViewProj * world;
}
)";

const char* const kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vExtra;
in float vDepth;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform bool uDoubleSided;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uTexture, vUv) * vColor;
  vec3 n = normalize(vNormal);
  if (uDoubleSided && !gl_FrontFacing) n = -n;
  vec3 c = albedo.rgb * (uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0)) + vExtra.rgb;
  if (vExtra.w > 0.0) {
    vec3 h = normalize(normalize(uCameraPos - vWorld) - uLightDir);
    // The 32nd power by five squarings: pow() costs a software rasteriser far more.
    float s = max(dot(n, h), 0.0);
    s *= s; s *= s; s *= s; s *= s; s *= s;
    c += uLightColor * vExtra.w * s;
  }
  fragColor = vec4(applyFog(c, vDepth), albedo.a);
}
)";

const char* const kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vExtra;
in float vDepth;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 albedo = texture(uTexture, vUv) * vColor;
  fragColor = vec4(applyFog(albedo.rgb + vExtra.rgb, vDepth), albedo.a);
}
)";

// Fewer inputs to interpolate per pixel: the interface and other flat colour draws.
const char* const kPlainFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Which of the three programs draws it: 0 lit, 1 unlit, 2 plain.
int programOf(const MeshDraw& d) { return d.lit ? 0 : d.plain() ? 2 : 1; }

// Program first, so each is bound once per pass, then the other state, then the mesh.
auto batchKey(const MeshDraw& d) {
  return std::tuple(programOf(d), d.texture, d.doubleSided, d.mirrored, d.fog, d.mesh, d.range.indexStart,
                    d.range.indexCount);
}

}  // namespace

bool MeshPass::build(Program& p, const char* name, const char* fragment, std::string& error) {
  p.shader.emplace(name, instancedVertexShader(kMeshVertexBody), fragmentSource(fragment));
  if (!p.shader->valid()) {
    error = p.shader->error();
    return false;
  }
  const Shader& s = *p.shader;
  p.viewProj = s.location("uViewProj");
  p.view = s.location("uView");
  p.texture = s.location("uTexture");
  p.lightDir = s.location("uLightDir");
  p.lightColor = s.location("uLightColor");
  p.ambient = s.location("uAmbient");
  p.cameraPos = s.location("uCameraPos");
  p.fog = s.location("uFog");
  p.fogColor = s.location("uFogColor");
  p.fogRange = s.location("uFogRange");
  p.doubleSided = s.location("uDoubleSided");
  return true;
}

bool MeshPass::init(const Texture& white, std::string& error) {
  white_ = &white;
  return build(lit_, "lit", kLitFragment, error) && build(unlit_, "unlit", kUnlitFragment, error) &&
         build(plain_, "plain", kPlainFragment, error);
}

void MeshPass::drawOpaque(std::vector<MeshDraw>& draws, const CameraPass& cam, const Environment& env,
                          RenderStats& stats) {
  // Nearest first within a batch: what is hidden behind it fails the depth test
  // before it is shaded.
  std::stable_sort(draws.begin(), draws.end(), [](const MeshDraw& a, const MeshDraw& b) {
    const auto ka = batchKey(a), kb = batchKey(b);
    return ka != kb ? ka < kb : a.depth < b.depth;
  });
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  draw(draws, cam, env, stats);
}

void MeshPass::drawTransparent(std::vector<MeshDraw>& draws, const CameraPass& cam, const Environment& env,
                               RenderStats& stats) {
  std::stable_sort(draws.begin(), draws.end(), [](const MeshDraw& a, const MeshDraw& b) {
    return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.depth > b.depth;
  });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  draw(draws, cam, env, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void MeshPass::draw(const std::vector<MeshDraw>& draws, const CameraPass& cam, const Environment& env,
                    RenderStats& stats) {
  if (draws.empty()) return;
  staging_.clear();
  for (const MeshDraw& d : draws) staging_.push_back(d.instance);
  instances_.upload(staging_);

  const FogUniforms fog = fogUniforms(env);
  const glm::vec3 lightDir = glm::length(env.lightDirection) > 1e-6f ? glm::normalize(env.lightDirection)
                                                                     : glm::vec3(0.0f, -1.0f, 0.0f);
  const glm::vec3 lightColor = env.lightColor * env.lightIntensity;
  const glm::vec3 ambient = env.ambientColor * env.ambientIntensity;
  // Camera and light go to a program when the pass first binds it; programs the
  // pass does not need are left alone.
  const auto bindFor = [&](const Program& p) {
    p.shader->use();
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(cam.viewProj));
    glUniformMatrix4fv(p.view, 1, GL_FALSE, glm::value_ptr(cam.view));
    glUniform1i(p.texture, 0);
    glUniform3fv(p.lightDir, 1, glm::value_ptr(lightDir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(p.ambient, 1, glm::value_ptr(ambient));
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(cam.position));
    glUniform3fv(p.fogColor, 1, glm::value_ptr(fog.color));
    glUniform2fv(p.fogRange, 1, glm::value_ptr(fog.range));
  };

  const Program* const programs[] = {&lit_, &unlit_, &plain_};
  bool prepared[3] = {false, false, false};
  for (std::size_t first = 0; first < draws.size();) {
    const MeshDraw& d = draws[first];
    std::size_t last = first + 1;
    while (last < draws.size() && batchKey(draws[last]) == batchKey(d)) ++last;

    const int which = programOf(d);
    const Program* p = programs[which];
    if (!prepared[which]) {
      bindFor(*p);
      prepared[which] = true;
    } else {
      p->shader->use();
    }
    glUniform1i(p->fog, fog.enabled && d.fog);
    glUniform1i(p->doubleSided, d.doubleSided);
    if (d.doubleSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    glFrontFace(d.mirrored ? GL_CCW : GL_CW);
    (d.texture ? d.texture : white_)->bind(0);
    d.mesh->bind();
    instances_.bindAt(first);
    d.mesh->drawInstanced(d.range, static_cast<int>(last - first));
    stats.drawCalls += 1;
    stats.instances += static_cast<int>(last - first);
    stats.triangles += static_cast<int>(d.range.indexCount / 3 * (last - first));
    first = last;
  }
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

}  // namespace eng::detail
