/*
 * Draws lists of mesh instances, each with a program compiled for just the features it needs.
 * drawOpaque and drawTransparent mark those features, sort the caller's list in place and set
 * blend and depth state. draw then uploads the instances in sorted order and walks the list,
 * merging neighbours with equal batch keys into one instanced call. List positions double as
 * buffer positions, so the order must not change between the upload and the last call. Programs
 * are built on first use and kept.
 */
#include "engine/render/internal/MeshPass.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>
#include <glad/gl.h>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/internal/LazyProgram.h"

namespace eng::detail {

namespace {

// With FLAT_SHADED the outputs are not interpolated: a whole triangle takes the values of one of
// its vertices. The normal is therefore normalised here and used as it is later, while the smooth
// path normalises per pixel, since interpolation shortens it.
const char* const kMeshVertexBody = R"(
out vec3 vWorld;
#ifdef FLAT_SHADED
flat out vec3 vNormal;
flat out vec3 vLight;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
#else
out vec3 vNormal;
#endif
out vec2 vUv;
out vec4 vColor;
flat out vec4 vExtra;
out float vDepth;
void main() {
  vec4 world = iModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
#ifdef FLAT_SHADED
  vNormal = normalize(iNormal * aNormal);
  vLight = uAmbient + uLightColor * max(dot(vNormal, -uLightDir), 0.0);
#else
  vNormal = iNormal * aNormal;
#endif
  vUv = aUv;
  vColor = aColor * iColor;
  vExtra = iExtra;
  vDepth = -(uView * world).z;
  gl_Position = uViewProj * world;
}
)";

// One source per shading model; each feature a draw lacks is compiled out, not
// branched over: a software rasteriser runs both sides of a branch for every
// pixel, so an untextured or matte draw would pay for the texture or highlight.
const char* const kLitFragment = R"(
in vec3 vWorld;
#ifdef FLAT_SHADED
flat in vec3 vNormal;
flat in vec3 vLight;
#else
in vec3 vNormal;
#endif
in vec2 vUv;
in vec4 vColor;
flat in vec4 vExtra;
in float vDepth;
uniform sampler2D uTexture;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform bool uDoubleSided;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 albedo = texture(uTexture, vUv) * vColor;
#else
  vec4 albedo = vColor;
#endif
#ifdef FLAT_SHADED
  // One unit normal per triangle, and the light it gets, from the vertex stage.
  vec3 n = vNormal;
  vec3 c = albedo.rgb * vLight + vExtra.rgb;
#else
  vec3 n = normalize(vNormal);
  if (uDoubleSided && !gl_FrontFacing) n = -n;
  vec3 c = albedo.rgb * (uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0)) + vExtra.rgb;
#endif
#ifdef SPECULAR
  vec3 h = normalize(normalize(uCameraPos - vWorld) - uLightDir);
  // The 32nd power by five squarings: pow() costs a software rasteriser far more.
  float s = max(dot(n, h), 0.0);
  s *= s; s *= s; s *= s; s *= s; s *= s;
  c += uLightColor * vExtra.w * s;
#endif
#ifdef FOGGED
  c = applyFog(c, vDepth);
#endif
  fragColor = vec4(c, albedo.a);
}
)";

const char* const kUnlitFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vExtra;
in float vDepth;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
  vec4 albedo = texture(uTexture, vUv) * vColor;
#else
  vec4 albedo = vColor;
#endif
  vec3 c = albedo.rgb;
#ifdef EMISSIVE
  c += vExtra.rgb;
#endif
#ifdef FOGGED
  c = applyFog(c, vDepth);
#endif
  fragColor = vec4(c, albedo.a);
}
)";

// What a draw's program is compiled with.
enum Feature : unsigned {
  kLit = 1u << 0,
  kTextured = 1u << 1,
  kFogged = 1u << 2,
  kSpecular = 1u << 3,  // lit only
  kEmissive = 1u << 4,  // unlit only: lit programs always add emission
  kFlatShaded = 1u << 5,  // lit and one-sided only: lighting per triangle, from the vertex stage
  // One past the largest combination, 63, and so the number of program slots. A new feature bit
  // must go below it, with this value moved up.
  kAllFeatures = 1u << 6,
};

// Turns a draw into the index of its program. A lit, textured draw in fog, with no highlight and
// smooth shading, gives 1 + 2 + 4 = 7. The mesh must not be null for a lit, one-sided draw.
unsigned featuresOf(const MeshDraw& d, bool envFog) {
  unsigned f = 0;
  if (d.lit) f |= kLit;
  if (d.texture) f |= kTextured;
  if (envFog && d.fog) f |= kFogged;
  // extra.w scales the highlight and extra.xyz is added as emission, so at zero either can be
  // compiled out without changing the colour.
  if (d.lit && d.instance.extra.w > 0.0f) f |= kSpecular;
  if (!d.lit && glm::vec3(d.instance.extra) != glm::vec3(0.0f)) f |= kEmissive;
  // The vertex stage cannot tell which side a triangle shows.
  if (d.lit && !d.doubleSided && d.mesh->flatShaded()) f |= kFlatShaded;
  return f;
}

// kLit has no define because it picks the fragment source itself; build handles it.
std::string definesOf(unsigned features) {
  std::string out;
  for (auto [bit, name] : {std::pair{kTextured, "TEXTURED"}, {kFogged, "FOGGED"}, {kSpecular, "SPECULAR"},
                           {kEmissive, "EMISSIVE"}, {kFlatShaded, "FLAT_SHADED"}})
    if (features & bit) out += std::string("#define ") + name + "\n";
  return out;
}

// Worked out once per draw, before the sort compares them again and again.
void markFeatures(std::vector<MeshDraw>& draws, bool envFog) {
  for (MeshDraw& d : draws) d.features = featuresOf(d, envFog);
}

// Program first, so each is bound once per pass, then the other state, then the mesh.
auto batchKey(const MeshDraw& d) {
  // Draws may merge only if all of these match, because draw sets them once per batch from its
  // first entry. Per-instance values stay out of the key, as they may differ within a batch. The
  // order among textures or meshes has no meaning beyond putting equal ones side by side.
  return std::tuple(d.features, d.texture, d.doubleSided, d.mirrored, d.mesh, d.range.indexStart,
                    d.range.indexCount);
}

}  // namespace

// Every feature combination has its own slot, so the bits index it directly. program hands out
// pointers into this storage, which must stay put during a draw.
MeshPass::MeshPass() : programs_(kAllFeatures) {}

MeshPass::~MeshPass() = default;

// Null means the program is unusable, and draw then skips the batch.
const MeshPass::Program* MeshPass::program(unsigned features) {
  Program& p = programs_[features];
  return programReady(p.shader, [&] { build(p, features); }) ? &p : nullptr;
}

void MeshPass::build(Program& p, unsigned features) {
  const bool lit = features & kLit;
  const std::string name = fmt::format("{} mesh {:#x}", lit ? "lit" : "unlit", features);
  const std::string defines = definesOf(features);
  p.shader.emplace(name, instancedVertexShader(kMeshVertexBody, defines),
                   fragmentSource(lit ? kLitFragment : kUnlitFragment, defines));
  // A variant may lack some of these uniforms, such as uTexture when untextured. glUniform calls
  // ignore location -1, so draw can set them without checking.
  if (!p.shader->valid()) return;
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
}

void MeshPass::drawOpaque(std::vector<MeshDraw>& draws, const CameraPass& cam, const Environment& env,
                          RenderStats& stats) {
  markFeatures(draws, env.fog);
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
  markFeatures(draws, env.fog);
  // Blending depends on order, so sortOrder decides first and then the farthest goes first. Batch
  // keys play no part: matching draws merge only if they end up adjacent, and keys A, B, A take
  // three calls.
  std::stable_sort(draws.begin(), draws.end(), [](const MeshDraw& a, const MeshDraw& b) {
    return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.depth > b.depth;
  });
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  draw(draws, cam, env, stats);
  // The mask also governs glClear, so leaving it off would block a later depth clear.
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
  // Normalising a zero vector would divide by zero, so a missing direction becomes straight down.
  const glm::vec3 lightDir = glm::length(env.lightDirection) > 1e-6f ? glm::normalize(env.lightDirection)
                                                                     : glm::vec3(0.0f, -1.0f, 0.0f);
  const glm::vec3 lightColor = env.lightColor * env.lightIntensity;
  const glm::vec3 ambient = env.ambientColor * env.ambientIntensity;
  // Camera and light go to a program when the pass first binds it; programs the
  // pass does not need are left alone.
  const auto bindFor = [&](const Program& p) {
    // glUniform calls write to the program in use, so it must be bound first.
    p.shader->use();
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(cam.viewProj));
    glUniformMatrix4fv(p.view, 1, GL_FALSE, glm::value_ptr(cam.view));
    // Sampler unit 0 matches the unit passed to texture->bind below.
    glUniform1i(p.texture, 0);
    glUniform3fv(p.lightDir, 1, glm::value_ptr(lightDir));
    glUniform3fv(p.lightColor, 1, glm::value_ptr(lightColor));
    glUniform3fv(p.ambient, 1, glm::value_ptr(ambient));
    glUniform3fv(p.cameraPos, 1, glm::value_ptr(cam.position));
    glUniform1i(p.fog, fog.enabled);
    glUniform3fv(p.fogColor, 1, glm::value_ptr(fog.color));
    glUniform2fv(p.fogRange, 1, glm::value_ptr(fog.range));
  };

  const Program* bound = nullptr;
  // Programs keep their uniform values between passes, but camera, light and fog may have changed,
  // so each must be prepared afresh.
  prepared_.assign(programs_.size(), false);
  for (std::size_t first = 0; first < draws.size();) {
    const MeshDraw& d = draws[first];
    // Finds the end of the run of equal keys. For keys A, A, B the first batch covers 0 to 2, with
    // last exclusive, and the next starts at 2.
    std::size_t last = first + 1;
    while (last < draws.size() && batchKey(draws[last]) == batchKey(d)) ++last;

    const unsigned features = d.features;
    const Program* p = program(features);
    if (!p) {
      first = last;
      continue;
    }
    // A sorted transparent list can return to an earlier program; it then needs only binding, as
    // its uniforms are already set for this pass.
    if (p != bound) {
      if (!prepared_[features]) {
        bindFor(*p);
        prepared_[features] = true;
      } else {
        p->shader->use();
      }
      bound = p;
    }
    // Set per batch, since batches that share a program can differ in it.
    glUniform1i(p->doubleSided, d.doubleSided);
    if (d.doubleSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    // Mirroring reverses the winding on screen, so the front face is swapped to keep culling the
    // back.
    glFrontFace(d.mirrored ? GL_CCW : GL_CW);
    if (d.texture) d.texture->bind(0);
    d.mesh->bind();
    // Must follow the mesh's bind, because attribute pointers are stored in the bound vertex
    // array.
    instances_.bindAt(first);
    d.mesh->drawInstanced(d.range, static_cast<int>(last - first));
    stats.drawCalls += 1;
    stats.instances += static_cast<int>(last - first);
    // A range of 36 indices drawn 10 times adds 36 / 3 * 10 = 120.
    stats.triangles += static_cast<int>(d.range.indexCount / 3 * (last - first));
    first = last;
  }
  // Undoes what a double-sided or mirrored last batch would otherwise leave behind for later
  // passes.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glBindVertexArray(0);
}

}  // namespace eng::detail
