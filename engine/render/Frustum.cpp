#include "engine/render/Frustum.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace eng {

BoundingSphere boundingSphere(const MeshBounds& bounds) {
  return {(bounds.min + bounds.max) * 0.5f, glm::length(bounds.max - bounds.min) * 0.5f};
}

BoundingSphere transformed(const BoundingSphere& local, const glm::mat4& model) {
  const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                glm::length(glm::vec3(model[2]))});
  return {glm::vec3(model * glm::vec4(local.centre, 1.0f)), local.radius * scale};
}

Frustum::Frustum(const glm::mat4& m) {
  const auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
  // -w <= x, y, z <= w in clip space: each side is row 3 plus or minus row 0, 1, 2.
  for (int axis = 0; axis < 3; ++axis) {
    planes_[2 * axis] = row(3) + row(axis);
    planes_[2 * axis + 1] = row(3) - row(axis);
  }
  for (glm::vec4& p : planes_) {
    const float length = glm::length(glm::vec3(p));
    if (length > 0.0f) p /= length;
  }
}

bool Frustum::mayShow(const BoundingSphere& s) const {
  // A sphere that is not finite cannot be placed; leave it to GL.
  if (!std::isfinite(s.radius) || !std::isfinite(s.centre.x + s.centre.y + s.centre.z)) return true;
  return std::none_of(planes_.begin(), planes_.end(),
                      [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), s.centre) + p.w < -s.radius; });
}

}  // namespace eng
