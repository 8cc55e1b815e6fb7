#pragma once
// The world's bookkeeping for one enabled rigid body.
#include <cstdint>
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/ProxyInfo.h"

namespace eng::physics {

struct ColliderRecord;
class WorldImpl;

// 1 on the axes the constraints leave free, 0 on frozen ones.
inline Vec3 freeLinearAxes(RigidbodyConstraints c) {
  using C = RigidbodyConstraints;
  return {any(c & C::FreezePositionX) ? 0.0f : 1.0f, any(c & C::FreezePositionY) ? 0.0f : 1.0f,
          any(c & C::FreezePositionZ) ? 0.0f : 1.0f};
}
inline Vec3 freeAngularAxes(RigidbodyConstraints c) {
  using C = RigidbodyConstraints;
  return {any(c & C::FreezeRotationX) ? 0.0f : 1.0f, any(c & C::FreezeRotationY) ? 0.0f : 1.0f,
          any(c & C::FreezeRotationZ) ? 0.0f : 1.0f};
}

struct BodyRecord {
  Rigidbody* rb = nullptr;
  WorldImpl* world = nullptr;
  int depth = 0;  // in the hierarchy: parents are written back before children

  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;  // when it has more than one solid part
  btEmptyShape empty;                         // when it has none
  std::vector<ColliderRecord*> members;       // solid colliders moving with it
  std::vector<ColliderRecord*> parts;         // those in its shape, in compound child order
  bool hasConcavePart = false;
  bool inWorld = false;
  bool shapeDirty = true;
  ProxyInfo proxy;
  uint64_t proxyEpoch = 0;

  // The centre-of-mass frame in the object's frame: Bullet's pose is the
  // object's pose times this.
  btTransform principal = btTransform::getIdentity();
  btTransform principalInverse = btTransform::getIdentity();
  btVector3 unitInertia{1, 1, 1};  // inertia for a mass of 1
  float thinnest = 0;

  // What the Bullet body was last given; nothing until `configured`.
  bool configured = false;
  bool fresh = true;  // velocities given before it was built are still to be applied
  bool massApplied = false;
  float mass = 1;
  btVector3 gravity{0, 0, 0};
  bool kinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  uint64_t seenVersion = 0;
  btTransform written = btTransform::getIdentity();  // last pose written to the transform
  btVector3 preStepVelocity{0, 0, 0};
};

}  // namespace eng::physics
