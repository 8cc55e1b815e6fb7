/*
 * Works out the sphere's world box and its unscaled description. The box needs no rotation, unlike
 * the cylinder's, because a sphere reaches equally far along each axis however it is turned.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/internal/ScaledShape.h"

namespace eng {

Bounds SphereCollider::bounds() const {
  const float r = physics::scaledSphereRadius(radius, transform().lossyScale());
  return {worldPoint(center), Vec3(r)};
}

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

void SphereCollider::reflect(TypeBuilder<SphereCollider>& b) {
  b.inherits<Collider>().field("center", &SphereCollider::center).field("radius", &SphereCollider::radius);
}

}  // namespace eng
