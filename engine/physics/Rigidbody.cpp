/*
 * Holds a body's settings and decides where its velocity lives. Until the world has built and
 * configured the Bullet body, velocities wait in the component's own fields; from then on they are
 * read from and written to Bullet, with liveBody() making the choice. Setters store their value
 * and call changed(), which has the world apply it if a record exists. Enabling asks the active
 * world to add the body, and disabling or destruction removes it.
 */
#include "engine/physics/Rigidbody.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {
namespace {

// The Bullet body, once the world has built and set it up.
btRigidBody* liveBody(const physics::BodyRecord* r) { return r && r->body && r->configured ? r->body.get() : nullptr; }

}  // namespace

Rigidbody::~Rigidbody() {
  // The record keeps a raw pointer back to this component, so it must not outlive it.
  if (record_) record_->world->removeBody(*this);
}

void Rigidbody::onEnable() {
  // A body that already has a record is not added a second time.
  if (record_) return;
  if (PhysicsWorld* w = PhysicsWorld::active())
    w->impl().addBody(*this);
  else
    log::warnOnce("body-without-world", "a rigid body was enabled with no physics world; it does not move");
}

void Rigidbody::onDisable() {
  if (record_) record_->world->removeBody(*this);
}

void Rigidbody::changed() {
  if (record_) record_->world->applySettings(*record_);
}

void Rigidbody::setMass(float mass) {
  // The negated test also catches NaN, for which a plain mass < kMinMass would be false.
  if (!(mass >= kMinMass)) {
    log::warn("rigid body on '{}': mass {} raised to {}", name(), mass, kMinMass);
    mass = kMinMass;
  }
  mass_ = mass;
  changed();
}

void Rigidbody::setUseGravity(bool on) {
  useGravity_ = on;
  changed();
}

void Rigidbody::setIsKinematic(bool on) {
  isKinematic_ = on;
  velocity_ = angularVelocity_ = Vec3(0);
  changed();
}

void Rigidbody::setConstraints(RigidbodyConstraints c) {
  constraints_ = c;
  // Multiplying by the 0 or 1 mask drops the frozen axes: (3, 4, 5) with FreezePositionY becomes
  // (3, 0, 5).
  velocity_ *= physics::freeLinearAxes(c);
  angularVelocity_ *= physics::freeAngularAxes(c);
  changed();
}

Vec3 Rigidbody::velocity() const {
  if (isKinematic_) return Vec3(0);
  if (const btRigidBody* b = liveBody(record_)) return physics::toVec3(b->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(Vec3 v) {
  if (isKinematic_) return;
  // Reflected fields such as mass and constraints can be written without their setters, so current
  // settings are applied before the velocity goes in.
  changed();
  v *= physics::freeLinearAxes(constraints_);
  if (btRigidBody* b = liveBody(record_))
    b->setLinearVelocity(physics::toBt(v));
  else
    velocity_ = v;
}

Vec3 Rigidbody::angularVelocity() const {
  if (isKinematic_) return Vec3(0);
  if (const btRigidBody* b = liveBody(record_)) return physics::toVec3(b->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(Vec3 w) {
  if (isKinematic_) return;
  changed();
  w *= physics::freeAngularAxes(constraints_);
  if (btRigidBody* b = liveBody(record_))
    b->setAngularVelocity(physics::toBt(w));
  else
    angularVelocity_ = w;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  if (isKinematic_) return;
  // Reflection can store a mass that setMass() never checked, so the floor is repeated here to
  // keep the division finite for zero.
  const float m = mass_ >= kMinMass ? mass_ : kMinMass;
  // A force of 6 on a mass of 2 adds 3 as an Impulse and 6 as a VelocityChange. Going through
  // setVelocity() masks frozen axes as well.
  setVelocity(velocity() + (mode == ForceMode::Impulse ? force / m : force));
}

// The velocities are properties, so reflected access runs the getters and setters and reaches a
// live Bullet body; the plain fields are written directly, without changed().
void Rigidbody::reflect(TypeBuilder<Rigidbody>& b) {
  b.field("mass", &Rigidbody::mass_)
      .field("useGravity", &Rigidbody::useGravity_)
      .field("isKinematic", &Rigidbody::isKinematic_)
      .field("constraints", &Rigidbody::constraints_)
      .property("velocity", &Rigidbody::velocity, &Rigidbody::setVelocity)
      .property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::setAngularVelocity);
}

}  // namespace eng
