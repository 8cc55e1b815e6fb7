/*
 * Supplies a box collider's world bounds, its local shape description and its reflected fields.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

Bounds BoxCollider::bounds() const {
  const Mat4& m = transform().localToWorldMatrix();
  const Vec3 half = size * 0.5f;
  Vec3 extents{0, 0, 0};
  // Absolute values keep rotated or mirrored axes from cancelling out. A cube of size 2 turned 45
  // degrees about z reaches about 1.414 along x.
  for (int axis = 0; axis < 3; ++axis)
    for (int col = 0; col < 3; ++col) extents[axis] += std::abs(m[col][axis] * half[col]);
  return {worldPoint(center), extents};
}

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Box;
  s.center = center;
  s.size = size;
  return s;
}

void BoxCollider::reflect(TypeBuilder<BoxCollider>& b) {
  b.inherits<Collider>().field("center", &BoxCollider::center).field("size", &BoxCollider::size);
}

}  // namespace eng
