#pragma once
// The world's bookkeeping for one enabled collider: what was last built from
// it and where that lives in Bullet.
#include <cstdint>
#include <memory>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/internal/ProxyInfo.h"
#include "engine/physics/internal/ShapeFactory.h"

namespace eng {
class Collider;
}

namespace eng::physics {

class WorldImpl;

struct ColliderRecord {
  Collider* collider = nullptr;
  WorldImpl* world = nullptr;
  uint64_t order = 0;  // registration order: Bullet sees objects in this order every run

  // The state the Bullet side was built from.
  ColliderShape desc;
  Vec3 scale{1, 1, 1};
  bool trigger = false;
  int layer = 0;
  bool failed = false;  // the description cannot collide; retried when it changes
  bool warnedLeftOut = false;
  std::unique_ptr<BuiltShape> shape;

  // Static and trigger colliders are objects of their own; solid colliders of a
  // body are parts of the body's shape.
  std::unique_ptr<btCollisionObject> object;
  ProxyInfo proxy;
  uint64_t proxyEpoch = 0;  // filter inputs the object was added with

  BodyRecord* body = nullptr;  // the body it moves with
  bool member = false;         // a solid collider of that body
  bool part = false;           // and actually in its shape (meshes stay out of dynamic bodies)
  btTransform inBody = btTransform::getIdentity();  // shape frame in the body's object frame
  btTransform inBodyFrame = btTransform::getIdentity();  // shape frame in the body's Bullet frame

  uint64_t seenVersion = 0;   // transform version the Bullet side matches
  uint64_t resolvedEpoch = 0;  // attachment is re-resolved when bodies come and go
  BodyRecord* wantedBody = nullptr;
};

}  // namespace eng::physics
