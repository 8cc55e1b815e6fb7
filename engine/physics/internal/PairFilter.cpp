/*
 * Decides which pairs Bullet examines, at three levels. The broadphase filter and the dispatcher
 * both apply mayTouch() to the ProxyInfo of whole objects, and the compound callbacks then compare
 * the layers of single parts. The last level is needed because a body's proxy merges the layers of
 * its parts.
 */
#include "engine/physics/internal/PairFilter.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/physics/internal/ColliderRecord.h"
#include "engine/physics/internal/ProxyInfo.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng::physics {
namespace {

bool partsMayTouch(const btCollisionShape* a, const btCollisionShape* b) {
  const auto* ra = static_cast<const ColliderRecord*>(a->getUserPointer());
  const auto* rb = static_cast<const ColliderRecord*>(b->getUserPointer());
  // A shape without a record has no layer to check, so it passes.
  if (!ra || !rb) return true;
  return ra->world->matrix().collide(ra->layer, rb->layer);
}

}  // namespace

bool mayTouch(const ProxyInfo& a, const ProxyInfo& b) {
  if (a.body && a.body == b.body) return false;
  if (!a.body && !b.body && a.owner == b.owner) return false;
  if ((a.layerBits & b.touchMask) == 0) return false;
  return a.trigger || b.trigger || a.dynamic || b.dynamic;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const ProxyInfo* ia = infoOf(static_cast<const btCollisionObject*>(a->m_clientObject));
  const ProxyInfo* ib = infoOf(static_cast<const btCollisionObject*>(b->m_clientObject));
  if (ia && ib) return mayTouch(*ia, *ib);
  return (a->m_collisionFilterGroup & b->m_collisionFilterMask) != 0 &&
         (b->m_collisionFilterGroup & a->m_collisionFilterMask) != 0;
}

bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  const ProxyInfo* ia = infoOf(a);
  const ProxyInfo* ib = infoOf(b);
  if (!ia || !ib) return btCollisionDispatcher::needsCollision(a, b);
  if (!mayTouch(*ia, *ib)) return false;
  // Scenery placed while the world's counter is 7 carries placedAt 8, so the pair is measured in
  // step 8 and skipped from step 9 on, unless it is placed again.
  return ia->body || ib->body || ia->placedAt == step_ || ib->placedAt == step_;
}

void installPartFilter() {
  gCompoundChildShapePairCallback = partsMayTouch;
  gCompoundCompoundChildShapePairCallback = partsMayTouch;
}

}  // namespace eng::physics
