/*
 * Works out the cylinder's world-space box and its unscaled description. bounds() applies the
 * object's scale and rotation itself, while shape() passes the raw fields on, as a ColliderShape
 * is described before scale.
 */
#include "engine/physics/CylinderCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/internal/ScaledShape.h"

namespace eng {

Bounds CylinderCollider::bounds() const {
  const Transform& t = transform();
  const physics::CylinderDims d = physics::scaledCylinder(radius, height, direction, t.lossyScale());
  const int axis = physics::capsuleAxis(direction);
  Vec3 along{0, 0, 0};
  along[axis] = 1.0f;
  // Rounding can push a component of this unit vector just past 1, so the max() below keeps the
  // square root from turning into NaN.
  const Vec3 a = t.rotation() * along;
  // A disc of radius r whose normal is a spans r * sqrt(1 - a_i^2) along world axis i.
  const Vec3 disc = d.radius * glm::sqrt(glm::max(Vec3(0), Vec3(1) - a * a));
  // Half extents are the axis's reach plus the disc's. Upright, with radius 0.5 and half height 1,
  // a is (0, 1, 0), the disc adds (0.5, 0, 0.5) and the sum is (0.5, 1, 0.5).
  return {worldPoint(center), glm::abs(a) * d.halfHeight + disc};
}

ColliderShape CylinderCollider::shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Cylinder;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

void CylinderCollider::reflect(TypeBuilder<CylinderCollider>& b) {
  b.inherits<Collider>()
      .field("center", &CylinderCollider::center)
      .field("radius", &CylinderCollider::radius)
      .field("height", &CylinderCollider::height)
      .field("direction", &CylinderCollider::direction);
}

}  // namespace eng
