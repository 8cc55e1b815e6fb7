#pragma once
// Cylinder-shaped collider with flat ends along one local axis: things that
// must stand on their base (pins, posts) rest on it instead of balancing.
#include "engine/physics/Collider.h"

namespace eng {

class CylinderCollider final : public Collider {
public:
  Vec3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2.0f;  // end to end
  int direction = 1;    // 0 = x, 1 = y, 2 = z

  Bounds bounds() const override;
  ColliderShape shape() const override;

  static void reflect(TypeBuilder<CylinderCollider>& b);
};

}  // namespace eng
