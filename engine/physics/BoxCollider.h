#pragma once
// Box-shaped collider, centred on `center` in the object's local space.
#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider final : public Collider {
public:
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};

  Bounds bounds() const override;
  ColliderShape shape() const override;

  static void reflect(TypeBuilder<BoxCollider>& b);
};

}  // namespace eng
