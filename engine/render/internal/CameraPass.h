#pragma once
// Everything a pass needs to know about the camera it draws for, worked out once
// per camera by the renderer.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/RenderFrame.h"

namespace eng::detail {

struct CameraPass {
  glm::mat4 view{1.0f};      // GL eye space
  glm::mat4 viewProj{1.0f};  // left-handed world straight to clip space
  glm::vec3 position{0.0f};  // world
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  glm::vec3 forward{0, 0, 1};
  glm::vec2 frustumSlope{1.0f};  // tan of the half angles across and up; orthographic: the half sizes
  bool orthographic = false;
  glm::vec2 viewportSize{1.0f};  // pixels
  Frustum frustum{glm::mat4(1.0f)};

  // How many pixels the sphere's radius spans on screen; unbounded once the
  // camera is inside it or behind its centre.
  float pixelRadius(const BoundingSphere& s) const;
};

}  // namespace eng::detail
