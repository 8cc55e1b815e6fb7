#pragma once
// What a collision-enter callback learns about the other side of a new contact.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  Ref<GameObject> gameObject;  // the object of the other collider
  Ref<Collider> collider;      // the other collider
  Ref<Rigidbody> rigidbody;    // the body the other collider moves with; empty for static scenery
  Vec3 point{0, 0, 0};         // first contact point, world space
  // The other side's velocity minus this side's, taken before the step that
  // resolved the impact, so a 10 units/s head-on hit reads 10, not the bounce.
  Vec3 relativeVelocity{0, 0, 0};
};

}  // namespace eng
