#pragma once
// How an object's scale stretches each kind of shape. Bounds and the built
// collision shapes both read these, so what a collider reports is what collides.
#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace eng::physics {

// Spheres stay round: the largest scale axis wins.
inline float scaledSphereRadius(float radius, Vec3 scale) {
  const Vec3 s = glm::abs(scale);
  return std::abs(radius) * std::max({s.x, s.y, s.z});
}

struct CapsuleDims {
  float radius = 0;
  float halfSegment = 0;  // from the centre to the middle of each cap
};

inline int capsuleAxis(int direction) { return direction >= 0 && direction <= 2 ? direction : 1; }

// The axis scale stretches the length; the larger of the other two, the radius.
inline CapsuleDims scaledCapsule(float radius, float height, int direction, Vec3 scale) {
  const Vec3 s = glm::abs(scale);
  const int axis = capsuleAxis(direction);
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  CapsuleDims d;
  d.radius = std::abs(radius) * across;
  d.halfSegment = std::max(0.0f, std::abs(height) * s[axis] * 0.5f - d.radius);
  return d;
}

struct CylinderDims {
  float radius = 0;
  float halfHeight = 0;
};

// As a capsule: the axis scale stretches the length, the larger other one the radius.
inline CylinderDims scaledCylinder(float radius, float height, int direction, Vec3 scale) {
  const Vec3 s = glm::abs(scale);
  const int axis = capsuleAxis(direction);
  CylinderDims d;
  d.radius = std::abs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  d.halfHeight = std::abs(height) * s[axis] * 0.5f;
  return d;
}

inline Vec3 scaledBoxHalfExtents(Vec3 size, Vec3 scale) { return glm::abs(size * scale) * 0.5f; }

}  // namespace eng::physics
