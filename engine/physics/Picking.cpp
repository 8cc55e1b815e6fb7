/*
 * Sends a ray of the greatest length through the active world with triggers included; having no
 * world counts as a miss.
 */
#include "engine/physics/Picking.h"

namespace eng {

std::optional<RaycastHit> pickCollider(Vec3 origin, Vec3 direction, uint32_t layerMask) {
  PhysicsWorld* w = PhysicsWorld::active();
  if (!w) return std::nullopt;
  return w->raycast(origin, direction, PhysicsWorld::kMaxRayDistance, true, layerMask);
}

}  // namespace eng
