#pragma once
// Capsule-shaped collider: a cylinder with round caps along one local axis.
#include "engine/physics/Collider.h"

namespace eng {

class CapsuleCollider final : public Collider {
public:
  Vec3 center{0, 0, 0};
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included; never shorter than the sphere it becomes
  int direction = 1;    // 0 = x, 1 = y, 2 = z

  Bounds bounds() const override;
  ColliderShape shape() const override;

  static void reflect(TypeBuilder<CapsuleCollider>& b);
};

}  // namespace eng
