#pragma once
// Outlines as an inverted hull: each outlined mesh again, back faces only, pushed
// out along its normals by a fixed number of pixels and blended over the scene.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/internal/MeshPass.h"

namespace eng::detail {

class OutlinePass {
public:
  // Each draw's instance colour is the outline colour and extra.x its width in pixels.
  void draw(std::vector<MeshDraw>& draws, const CameraPass& cam, const Environment& env, RenderStats& stats);

private:
  void buildProgram();

  std::optional<Shader> shader_;
  int viewProj_ = -1, view_ = -1, viewport_ = -1, fog_ = -1, fogColor_ = -1, fogRange_ = -1;
  InstanceBuffer instances_;
  std::vector<MeshInstance> staging_;
};

}  // namespace eng::detail
