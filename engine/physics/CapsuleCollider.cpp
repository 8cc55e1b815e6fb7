/*
 * Computes a capsule's world bounds from its scaled dimensions, while the shape description passes
 * on the unscaled local values.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/ScaledShape.h"

namespace eng {

Bounds CapsuleCollider::bounds() const {
  const Transform& t = transform();
  const physics::CapsuleDims d = physics::scaledCapsule(radius, height, direction, t.lossyScale());
  Vec3 axis{0, 0, 0};
  axis[physics::capsuleAxis(direction)] = 1.0f;
  // The box encloses the middle segment turned into world space, then grows by the radius on every
  // side for the caps. A segment along world y with halfSegment 1 and radius 0.5 gives extents
  // 0.5, 1.5, 0.5.
  const Vec3 along = glm::abs(t.rotation() * axis) * d.halfSegment;
  return {worldPoint(center), along + Vec3(d.radius)};
}

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Capsule;
  s.center = center;
  s.radius = radius;
  s.height = height;
  s.direction = direction;
  return s;
}

void CapsuleCollider::reflect(TypeBuilder<CapsuleCollider>& b) {
  b.inherits<Collider>()
      .field("center", &CapsuleCollider::center)
      .field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}

}  // namespace eng
