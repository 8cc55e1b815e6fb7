#pragma once
// Lines and trails as ribbons built on the CPU each frame, turned to face the
// camera at every point; all of a camera's lines go out in one draw.
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/internal/CameraPass.h"
#include "engine/render/internal/FogShading.h"

namespace eng::detail {

class LinePass {
public:
  LinePass();
  ~LinePass();
  LinePass(const LinePass&) = delete;
  LinePass& operator=(const LinePass&) = delete;

  void draw(const std::vector<const LineItem*>& lines, const CameraPass& cam, const Environment& env,
            RenderStats& stats);

private:
  void buildProgram();
  void build(const LineItem& line, const CameraPass& cam);

  std::optional<Shader> shader_;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned ebo_ = 0;
  int viewProj_ = -1, view_ = -1, fog_ = -1, fogColor_ = -1, fogRange_ = -1;
  std::vector<float> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace eng::detail
