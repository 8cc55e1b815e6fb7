#pragma once
// Sphere-shaped collider. Under a non-uniform scale it stays round, sized by
// the largest axis.
#include "engine/physics/Collider.h"

namespace eng {

class SphereCollider final : public Collider {
public:
  Vec3 center{0, 0, 0};
  float radius = 0.5f;

  Bounds bounds() const override;
  ColliderShape shape() const override;

  static void reflect(TypeBuilder<SphereCollider>& b);
};

}  // namespace eng
