#pragma once
// Bullet's hooks for deciding which pairs are looked at: the broadphase
// filter, the dispatcher (which Bullet would otherwise let skip two resting
// static objects, and triggers need those) and the per-part check inside
// bodies made of several colliders on different layers.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include "engine/physics/internal/ProxyInfo.h"

namespace eng::physics {

// Whether two objects may produce contacts at all: layers allow it, they are
// not parts of one body or one static object, and either one is a trigger or
// one is a dynamic body.
bool mayTouch(const ProxyInfo& a, const ProxyInfo& b);

class PairFilter final : public btOverlapFilterCallback {
public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

class FilteringDispatcher final : public btCollisionDispatcher {
public:
  using btCollisionDispatcher::btCollisionDispatcher;
  // Two pieces of static scenery that stayed put keep the contacts they had:
  // a trigger resting in the ground is not measured again every step.
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  void setStep(uint64_t step) { step_ = step; }

private:
  uint64_t step_ = 0;
};

// Installs the part-against-part layer check (process-wide in Bullet; it
// lets shapes that are not ours through).
void installPartFilter();

}  // namespace eng::physics
