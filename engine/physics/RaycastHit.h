#pragma once
// The nearest collider a ray met.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vec3 point{0, 0, 0};   // where the ray entered the collider, world space
  Vec3 normal{0, 0, 0};  // surface normal there, unit length
  float distance = 0;    // from the ray's origin to `point`
};

}  // namespace eng
