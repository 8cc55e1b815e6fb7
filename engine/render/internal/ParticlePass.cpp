/*
 * Expands each particle into a quad on the GPU from eight floats: centre, size and colour. One
 * pass over the batches culls against the frustum and packs the survivors into a single array,
 * noting how many each batch kept. After one upload, a second pass walks the batches in the same
 * order and uses those counts to find each one's slice of the buffer. Blend mode and texture may
 * differ per batch, while camera and fog are set once for the whole call.
 */
#include "engine/render/internal/ParticlePass.h"

#include <cstdint>

#include <glad/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/internal/GlCalls.h"
#include "engine/render/internal/LazyProgram.h"

namespace eng::detail {
namespace {

constexpr int kFloatsPerParticle = 8;  // centre + size, colour

// Vertex ids 0 to 3 give the corners (-1,-1), (1,-1), (-1,1) and (1,1), the order a triangle strip
// needs, so no corner buffer exists. Size is the full edge length, hence the half when offsetting
// from the centre. View space looks down negative z, so the depth is negated to grow with
// distance.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec4 iCentreSize;
layout(location = 1) in vec4 iColor;
uniform mat4 uViewProj;
uniform mat4 uView;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out float vDepth;
void main() {
  vCorner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
  vec3 world = iCentreSize.xyz + (uRight * vCorner.x + uUp * vCorner.y) * (0.5 * iCentreSize.w);
  vColor = iColor;
  vDepth = -(uView * vec4(world, 1.0)).z;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// Without a texture the quad becomes a round dot: full alpha out to half the radius, then fading
// to nothing at radius 1. The quad's corners, at a length of about 1.41, are therefore fully
// transparent.
const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in float vDepth;
uniform sampler2D uTexture;
uniform bool uTextured;
out vec4 fragColor;
void main() {
  vec4 c = vColor;
  if (uTextured) c *= texture(uTexture, vCorner * 0.5 + 0.5);
  else c.a *= 1.0 - smoothstep(0.5, 1.0, length(vCorner));
  fragColor = vec4(applyFog(c.rgb, vDepth), c.a);
}
)";

// Per-particle lists are used only when they match the positions; a mismatch would
// otherwise read past the shorter list.
template <class T> bool usable(const std::vector<T>& list, std::size_t n, const char* what) {
  // An empty list is the normal way to ask for the batch's single value, so it gives no warning.
  if (list.empty()) return false;
  if (list.size() == n) return true;
  log::warnOnce(std::string("particles-") + what,
                fmt::format("render: {} particle {} for {} positions; using the batch value", list.size(), what, n));
  return false;
}

}  // namespace

ParticlePass::ParticlePass() {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  for (unsigned loc = 0; loc < 2; ++loc) {
    glEnableVertexAttribArray(loc);
    // The stride is 8 floats, 32 bytes, with the centre and size at byte 0 and the colour at byte
    // 16. The vertex array remembers this buffer binding along with the layout.
    glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, kFloatsPerParticle * sizeof(float),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(loc) * 4 * sizeof(float)));
    // A divisor of 1 advances the data once per particle, so all four corners read the same
    // values.
    glVertexAttribDivisor(loc, 1);
  }
  glBindVertexArray(0);
}

ParticlePass::~ParticlePass() {
  glDeleteVertexArrays(1, &vao_);
  glDeleteBuffers(1, &vbo_);
}

void ParticlePass::buildProgram() {
  shader_.emplace("particles", kParticleVertex, fragmentSource(kParticleFragment));
  if (!shader_->valid()) return;
  white_ = Texture::white();
  viewProj_ = shader_->location("uViewProj");
  view_ = shader_->location("uView");
  right_ = shader_->location("uRight");
  up_ = shader_->location("uUp");
  texture_ = shader_->location("uTexture");
  textured_ = shader_->location("uTextured");
  fog_ = shader_->location("uFog");
  fogColor_ = shader_->location("uFogColor");
  fogRange_ = shader_->location("uFogRange");
}

void ParticlePass::draw(const std::vector<ParticleDraw>& draws, const CameraPass& cam, const Environment& env,
                        RenderStats& stats) {
  staging_.clear();
  sent_.clear();
  for (const ParticleDraw& d : draws) {
    const ParticleBatch& b = *d.batch;
    const std::size_t n = b.positions.size();
    const bool sizes = usable(b.sizes, n, "sizes");
    const bool colors = usable(b.colors, n, "colours");
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const glm::vec3& p = b.positions[i];
      const float size = sizes ? b.sizes[i] : b.size;
      // The quad's corners lie half a diagonal from its centre.
      if (!cam.frustum.mayShow({p, size * 0.7072f})) continue;
      const glm::vec4& c = colors ? b.colors[i] : b.color;
      // These eight values must stay in step with kFloatsPerParticle and the attribute layout, or
      // every later particle would be read from the wrong place.
      staging_.insert(staging_.end(), {p.x, p.y, p.z, size, c.x, c.y, c.z, c.w});
      kept += 1;
    }
    stats.culled += static_cast<int>(n - kept);
    // A count is stored even when it is zero, so that sent_[k] always belongs to draws[k].
    sent_.push_back(kept);
  }
  // Culled particles are already counted by now, so the statistics hold even when nothing is left
  // to draw.
  if (staging_.empty() || !programReady(shader_, [this] { buildProgram(); })) return;
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  bufferData(GL_ARRAY_BUFFER, staging_.size() * sizeof(float), staging_.data(), GL_STREAM_DRAW);

  const FogUniforms fog = fogUniforms(env);
  shader_->use();
  glUniformMatrix4fv(viewProj_, 1, GL_FALSE, glm::value_ptr(cam.viewProj));
  glUniformMatrix4fv(view_, 1, GL_FALSE, glm::value_ptr(cam.view));
  glUniform3fv(right_, 1, glm::value_ptr(cam.right));
  glUniform3fv(up_, 1, glm::value_ptr(cam.up));
  glUniform1i(texture_, 0);
  glUniform1i(fog_, fog.enabled);
  glUniform3fv(fogColor_, 1, glm::value_ptr(fog.color));
  glUniform2fv(fogRange_, 1, glm::value_ptr(fog.range));

  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // With depth writes off, overlapping quads blend together instead of the nearer one hiding those
  // drawn after it.
  glDepthMask(GL_FALSE);
  glBindVertexArray(vao_);
  std::size_t first = 0;
  for (std::size_t k = 0; k < draws.size(); ++k) {
    const ParticleDraw& d = draws[k];
    const std::size_t n = sent_[k];
    // A batch with no survivors put nothing in the buffer, so skipping it rightly leaves first
    // where it was.
    if (n == 0) continue;
    // Additive batches add their colour, weighted by alpha, and leave the target's alpha
    // untouched. The others cover what lies behind and build up alpha.
    if (d.batch->additive) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUniform1i(textured_, d.texture != nullptr);
    // Untextured particles skip sampling, but the cost of the sampler bound still counts.
    (d.texture ? d.texture : white_.get())->bind(0);
    // Re-point the instance attributes at this batch's first particle.
    for (unsigned loc = 0; loc < 2; ++loc)
      glVertexAttribPointer(loc, 4, GL_FLOAT, GL_FALSE, kFloatsPerParticle * sizeof(float),
                            reinterpret_cast<const void*>((first * kFloatsPerParticle + loc * 4) * sizeof(float)));
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(n));
    stats.drawCalls += 1;
    stats.instances += static_cast<int>(n);
    stats.triangles += static_cast<int>(2 * n);
    // If three batches keep 100, 0 and 40 particles, the last starts at particle 100, so its
    // attributes point to bytes 3200 and 3216.
    first += n;
  }
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
}

}  // namespace eng::detail
