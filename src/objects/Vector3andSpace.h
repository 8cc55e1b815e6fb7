#pragma once
// One movement setting of the self-moving stage objects: a vector per second
// and whether it is applied in the object's own axes or in world axes.
#include "engine/core/Codec.h"
#include "engine/core/Transform.h"

namespace game {

struct Vector3andSpace {
  eng::Vec3 value{0, 0, 0};
  eng::Space space = eng::Space::Self;
};

// The step of a mover: the frame's scaled time, or with `ignoreTimescale` the
// real seconds since `lastRealTime`, which then moves on to now.
float moverStep(bool ignoreTimescale, float& lastRealTime);

// Moves by `velocity` and turns by `spin` degrees, each scaled by `seconds`.
void applyMotion(eng::Transform& t, const Vector3andSpace& velocity, const Vector3andSpace& spin, float seconds);

}  // namespace game

namespace eng {

// Written as {"value": [x, y, z], "space": "self" | "world"}; "space" may be left out (self).
template <> struct Codec<game::Vector3andSpace> {
  static Json toJson(const game::Vector3andSpace& v);
  static void fromJson(game::Vector3andSpace& v, const Json& j, LoadContext& ctx);
};

}  // namespace eng
