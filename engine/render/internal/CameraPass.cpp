/*
 * Estimates the on-screen radius of a bounding sphere in pixels.
 */
#include "engine/render/internal/CameraPass.h"

#include <limits>

#include <glm/geometric.hpp>

namespace eng::detail {

float CameraPass::pixelRadius(const BoundingSphere& s) const {
  const float halfHeight = viewportSize.y * 0.5f;
  if (orthographic) return s.radius / frustumSlope.y * halfHeight;
  const float depth = glm::dot(s.centre - position, forward);
  if (depth <= s.radius) return std::numeric_limits<float>::infinity();
  // Radius 1 at depth 10, slope 0.5, viewport height 1000: 1 / 5 * 500 = 100.
  return s.radius / (depth * frustumSlope.y) * halfHeight;
}

}  // namespace eng::detail
