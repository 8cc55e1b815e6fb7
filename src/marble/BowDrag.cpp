/*
 * Flattens the drag onto the ground and clamps it: a pointer offset of (3, 0, 4) with limit 2
 * gives distance 2 and mouseDistance (1.2, 0, 1.6).
 */
#include "src/marble/BowDrag.h"

#include <algorithm>

namespace game {
namespace {
eng::Vec3 flat(eng::Vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

BowDrag measureDrag(eng::Vec3 origin, eng::Vec3 pressPoint, eng::Vec3 pointer, float maxDragDistance) {
  BowDrag d;
  d.distance = std::min(glm::length(flat(pointer - origin)), maxDragDistance);
  d.mouseDistance = eng::normalizeOrZero(flat(pointer - pressPoint)) * d.distance;
  return d;
}

}  // namespace game
