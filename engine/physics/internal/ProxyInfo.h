#pragma once
// What the pair filter and the contact tracker know about one Bullet object,
// kept as its user pointer so neither has to reach into components.
#include <cstdint>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace eng {
class GameObject;
}

namespace eng::physics {

struct BodyRecord;
struct ColliderRecord;

struct ProxyInfo {
  ColliderRecord* single = nullptr;   // the collider, when the object holds exactly one
  BodyRecord* body = nullptr;         // the body it is or moves with; null for static scenery
  const GameObject* owner = nullptr;  // the collider's object, for body-less colliders
  uint32_t layerBits = 0;             // layers of the colliders it holds
  uint32_t touchMask = 0;             // layers those may touch
  bool trigger = false;
  bool dynamic = false;   // a non-kinematic body's own shape
  uint64_t placedAt = 0;  // static scenery: the step before which code last put it in place
};

inline const ProxyInfo* infoOf(const btCollisionObject* o) { return static_cast<const ProxyInfo*>(o->getUserPointer()); }

}  // namespace eng::physics
