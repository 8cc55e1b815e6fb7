#include "engine/physics/internal/SurfaceMixing.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/Collider.h"
#include "engine/physics/internal/ColliderRecord.h"

namespace eng::physics {
namespace {

// The collider behind a wrapper: a mesh triangle or a body's part carries its
// parent's wrapper, so walk up until a shape we built is found.
const Collider* colliderOf(const btCollisionObjectWrapper* w) {
  for (; w; w = w->m_parent)
    if (const auto* rec = static_cast<const ColliderRecord*>(w->getCollisionShape()->getUserPointer()))
      return rec->collider;
  return nullptr;
}

const PhysicMaterial& materialOf(const btCollisionObjectWrapper* w) {
  const Collider* c = colliderOf(w);
  const PhysicMaterial* m = c ? c->material.get() : nullptr;
  return m ? *m : PhysicMaterial::defaults();
}

bool mixSurfaces(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int, const btCollisionObjectWrapper* w1,
                 int, int) {
  // A trigger's points are never solved; their surfaces do not matter.
  if (!w0->getCollisionObject()->hasContactResponse() || !w1->getCollisionObject()->hasContactResponse()) return true;
  const PhysicMaterial& a = materialOf(w0);
  const PhysicMaterial& b = materialOf(w1);
  cp.m_combinedFriction = PhysicMaterial::combine(a.friction, a.frictionCombine, b.friction, b.frictionCombine);
  cp.m_combinedRestitution =
      PhysicMaterial::combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
  return true;
}

}  // namespace

void installSurfaceMixing() { gContactAddedCallback = mixSurfaces; }

}  // namespace eng::physics
