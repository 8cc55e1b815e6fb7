#pragma once
// Lit and unlit mesh drawing, each draw with a program compiled for just the
// features it uses (texture, fog, highlight, emission, flat lighting). Opaque
// draws are sorted so identical mesh, sub-mesh, texture and state become one
// instanced call whatever their colours, bound
// program by program and nearest first within each call; transparent
// draws go back to front, still merging neighbours that share all of those.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/GpuMesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/internal/CameraPass.h"
#include "engine/render/internal/FogShading.h"
#include "engine/render/internal/InstanceBuffer.h"

namespace eng::detail {

struct MeshDraw {
  const GpuMesh* mesh = nullptr;
  SubMesh range;
  const Texture* texture = nullptr;  // null: untextured
  bool lit = true;
  bool fog = true;
  bool doubleSided = false;
  bool mirrored = false;  // the model matrix flips handedness, so its front faces wind the other way
  int sortOrder = 0;
  unsigned features = 0;  // set by the pass: what the draw's program is compiled with
  float depth = 0.0f;  // along the camera's forward, for back-to-front order
  MeshInstance instance;
};


class MeshPass {
public:
  MeshPass();
  ~MeshPass();
  void drawOpaque(std::vector<MeshDraw>& draws, const CameraPass& cam, const Environment& env, RenderStats& stats);
  void drawTransparent(std::vector<MeshDraw>& draws, const CameraPass& cam, const Environment& env,
                       RenderStats& stats);

private:
  struct Program {
    std::optional<Shader> shader;
    int viewProj = -1, view = -1, texture = -1, lightDir = -1, lightColor = -1, ambient = -1, cameraPos = -1,
        fog = -1, fogColor = -1, fogRange = -1, doubleSided = -1;
  };
  // The program for a set of features, built when a draw first needs it (each
  // costs the driver compile time and memory); null when it does not build.
  const Program* program(unsigned features);
  static void build(Program& p, unsigned features);
  void draw(const std::vector<MeshDraw>& draws, const CameraPass& cam, const Environment& env, RenderStats& stats);

  std::vector<Program> programs_;  // by feature bits
  std::vector<bool> prepared_;     // given this pass's camera and light, by feature bits
  InstanceBuffer instances_;
  std::vector<MeshInstance> staging_;
};

}  // namespace eng::detail
