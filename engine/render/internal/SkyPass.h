#pragma once
// The sky: a full-screen triangle shaded by view direction, top / horizon / bottom
// colours times a tint. Drawn after opaque geometry at the far plane, so covered
// pixels cost nothing.
#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/CameraPass.h"

namespace eng::detail {

class SkyPass {
public:
  SkyPass();
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  void draw(const CameraPass& cam, const Environment& env, RenderStats& stats);

private:
  void buildProgram();

  std::optional<Shader> shader_;
  unsigned vao_ = 0;
  int forward_ = -1, right_ = -1, up_ = -1, top_ = -1, horizon_ = -1, bottom_ = -1, tint_ = -1, exponent_ = -1;
};

}  // namespace eng::detail
