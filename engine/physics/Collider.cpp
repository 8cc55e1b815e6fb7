/*
 * Enters a collider into the active physics world when it is enabled, takes it out when it is
 * disabled or destroyed, and finds the body it moves with. A non-null record_ means it is in a
 * world.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {

Collider::~Collider() {
  // Removal goes through the world held in the record, whichever one is active now.
  if (record_) record_->world->removeCollider(*this);
}

void Collider::onEnable() {
  if (record_) return;
  if (PhysicsWorld* w = PhysicsWorld::active())
    w->impl().addCollider(*this);
  else
    log::warnOnce("collider-without-world", "a collider was enabled with no physics world; it collides with nothing");
}

void Collider::onDisable() {
  if (record_) record_->world->removeCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // The object's own body wins over a parent's; a disabled body is passed over and the walk
  // continues upwards.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject().getComponent<Rigidbody>(); rb && rb->enabled()) return rb;
  return nullptr;
}

Vec3 Collider::worldPoint(Vec3 local) const { return transform().transformPoint(local); }

void Collider::reflect(TypeBuilder<Collider>& b) {
  b.field("isTrigger", &Collider::isTrigger_).field("material", &Collider::material);
}

}  // namespace eng
