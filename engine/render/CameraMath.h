#pragma once
// Camera matrices and screen <-> world conversions. Screen points are pixels with
// the origin at the bottom-left of the whole screen and z the distance along the
// camera's forward. viewMatrixGl is the one place left-handed world space becomes
// OpenGL's right-handed eye space.
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/RenderFrame.h"

namespace eng {

struct Ray {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

// Camera-to-world in the engine's space (translation * rotation).
glm::mat4 cameraToWorld(const CameraView& camera);

// World (left-handed) to GL eye space: diag(1, 1, -1, 1) * inverse(cameraToWorld).
glm::mat4 viewMatrixGl(const CameraView& camera);

// GL clip-space projection for a view of the given width / height.
glm::mat4 projectionMatrixGl(const CameraView& camera, float aspect);

// The camera's viewport in pixels (x, y, width, height), at least 1 x 1.
glm::ivec4 pixelRect(const CameraView& camera, glm::ivec2 screenSize);

glm::vec3 worldToScreenPoint(const CameraView& camera, glm::ivec2 screenSize, glm::vec3 world);
glm::vec3 screenToWorldPoint(const CameraView& camera, glm::ivec2 screenSize, glm::vec3 screen);

// From the near plane through the pixel, for picking.
Ray screenPointToRay(const CameraView& camera, glm::ivec2 screenSize, glm::vec2 pixel);

}  // namespace eng
