#pragma once
// A pair of colliders that started touching in the last step, waiting to be
// delivered to both sides.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"

namespace eng::physics {

struct EnterEvent {
  Ref<Collider> a, b;
  bool trigger = false;
  Vec3 point{0, 0, 0};
  Vec3 velocityA{0, 0, 0}, velocityB{0, 0, 0};  // before the step
};

}  // namespace eng::physics
