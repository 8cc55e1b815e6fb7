#pragma once
// Axis-aligned box in world space, as colliders report their extent.
#include "engine/core/Math.h"

namespace eng {

struct Bounds {
  Vec3 center{0, 0, 0};
  Vec3 extents{0, 0, 0};  // half the size along each axis

  static Bounds fromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vec3 min() const { return center - extents; }
  Vec3 max() const { return center + extents; }
  Vec3 size() const { return extents * 2.0f; }
  bool contains(Vec3 p) const;
  // The point of the box (surface or inside) nearest to `p`; `p` itself when inside.
  Vec3 closestPoint(Vec3 p) const;
};

}  // namespace eng
