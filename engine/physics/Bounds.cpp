/*
 * Tests points against an axis-aligned box and clamps them to it; the faces count as inside.
 */
#include "engine/physics/Bounds.h"

namespace eng {

bool Bounds::contains(Vec3 p) const {
  const Vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

Vec3 Bounds::closestPoint(Vec3 p) const { return glm::clamp(p, min(), max()); }

}  // namespace eng
