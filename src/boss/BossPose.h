#pragma once
// How a walking boss reads its own rotation: tilted and knocked over are
// measured on the quaternion's x and z, and facing compares yaws as plain
// numbers in [0, 360), so a boss and its zone cousins agree on both.
#include "engine/core/Math.h"

namespace game::bosspose {

bool tilted(eng::Quat q);
bool knockedOver(eng::Quat q);
bool upright(eng::Quat q);
// The same heading, pitch and roll 0.
eng::Quat uprightOf(eng::Quat q);
// The pitch and roll of `q` with the yaw of `heading`.
eng::Quat withYawOf(eng::Quat q, eng::Quat heading);
// The two yaws differ by less than 3 degrees (no wrap-around at 0/360).
bool facing(eng::Quat current, eng::Quat wanted);

}  // namespace game::bosspose
