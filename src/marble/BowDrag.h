#pragma once
// The geometry of one aiming frame: how long the drag counts and which way it
// points, measured in the ground plane (the input camera looks straight down).
#include "engine/core/Math.h"

namespace game {

struct BowDrag {
  float distance = 0;             // drag length, clamped to the longest drag that counts
  eng::Vec3 mouseDistance{0, 0, 0};  // unit drag direction × distance
};

// `origin` is where the length is measured from (the press point, or the
// marble); the direction always runs from the press point to the pointer.
BowDrag measureDrag(eng::Vec3 origin, eng::Vec3 pressPoint, eng::Vec3 pointer, float maxDragDistance);

}  // namespace game
