/*
 * Judges a boss's pose from its rotation and builds corrected rotations. For a pure pitch or roll
 * the quaternion part is the sine of half the angle, so 0.1 is about 11.5 degrees and 0.3 about
 * 35.
 */
#include "src/boss/BossPose.h"

#include <cmath>

namespace game::bosspose {
namespace {
constexpr float kTilt = 0.1f;
constexpr float kOver = 0.3f;
constexpr float kFacingDegrees = 3.0f;
}  // namespace

bool tilted(eng::Quat q) { return std::abs(q.x) > kTilt || std::abs(q.z) > kTilt; }

bool knockedOver(eng::Quat q) { return std::abs(q.x) > kOver || std::abs(q.z) > kOver; }

// At exactly `kTilt` a pose is neither tilted nor upright.
bool upright(eng::Quat q) { return std::abs(q.x) < kTilt && std::abs(q.z) < kTilt; }

eng::Quat uprightOf(eng::Quat q) { return eng::quatFromEuler({0.0f, eng::eulerFromQuat(q).y, 0.0f}); }

eng::Quat withYawOf(eng::Quat q, eng::Quat heading) {
  const eng::Vec3 e = eng::eulerFromQuat(q);
  return eng::quatFromEuler({e.x, eng::eulerFromQuat(heading).y, e.z});
}

bool facing(eng::Quat current, eng::Quat wanted) {
  return std::abs(eng::eulerFromQuat(current).y - eng::eulerFromQuat(wanted).y) < kFacingDegrees;
}

}  // namespace game::bosspose
