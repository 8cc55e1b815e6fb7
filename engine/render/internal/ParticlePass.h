#pragma once
// Particles as camera-facing quads, one instanced draw per batch, streamed each
// frame; those wholly outside the view are left out first. Blended over the scene
// without writing depth.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/CameraPass.h"
#include "engine/render/internal/FogShading.h"

namespace eng::detail {

struct ParticleDraw {
  const ParticleBatch* batch = nullptr;
  const Texture* texture = nullptr;  // null draws a soft dot
};

class ParticlePass {
public:
  ParticlePass();
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  void draw(const std::vector<ParticleDraw>& draws, const CameraPass& cam, const Environment& env,
            RenderStats& stats);

private:
  void buildProgram();

  std::optional<Shader> shader_;
  std::unique_ptr<Texture> white_;  // bound for untextured particles
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  int viewProj_ = -1, view_ = -1, right_ = -1, up_ = -1, texture_ = -1, textured_ = -1, fog_ = -1, fogColor_ = -1,
      fogRange_ = -1;
  std::vector<float> staging_;
  std::vector<std::size_t> sent_;  // per batch, the particles inside the view
};

}  // namespace eng::detail
