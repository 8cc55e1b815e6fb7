#include "tools/layoutgen/ArenaFrame.h"

#include <algorithm>
#include <cmath>

#include "src/stage/ZoneCamera.h"

namespace layoutgen {
namespace {

constexpr float kPortrait = 540.0f / 960.0f;
// Screen heights (y in [-1, 1]): the marble sits this high, clear of the back
// button; nothing stands above `kTopLimit`, which keeps it under the top bar.
constexpr float kMarbleHeight = -0.6f;
constexpr float kOtherCameraFloor = -0.7f;
constexpr float kTopLimit = 0.3f;
constexpr float kSideLimit = 0.85f;
constexpr float kLongestField = 16.0f;
constexpr float kStep = 0.25f;

eng::Vec3 groundHeading(const game::CameraPlace& cam) {
  eng::Vec3 f = eng::quatFromEuler(cam.euler) * eng::Vec3(0, 0, 1);
  f.y = 0;
  return glm::normalize(f);
}

eng::Vec3 rightOf(eng::Vec3 forward) { return {forward.z, 0.0f, -forward.x}; }

float screenY(std::string_view zone, eng::Vec3 p) {
  eng::Vec2 s;
  return onScreen(zone, p, kPortrait, s) ? s.y : -10.0f;
}

// Half the portrait view's width on the floor, at the depth of `p`.
float visibleHalfWidth(std::string_view zone, eng::Vec3 p, eng::Vec3 right) {
  eng::Vec2 a, b;
  if (!onScreen(zone, p, kPortrait, a) || !onScreen(zone, p + right, kPortrait, b)) return 0;
  return kSideLimit / std::max(1e-3f, std::abs(b.x - a.x));
}

}  // namespace

eng::Vec3 ArenaFrame::at(float along, float across, float y) const {
  eng::Vec3 p = marble + forward * along + right * across;
  p.y = y;
  return p;
}

bool onScreen(std::string_view zone, eng::Vec3 point, float aspect, eng::Vec2& out) {
  const game::CameraPlace cam = game::zoneCamera(zone);
  const eng::Quat q = eng::quatFromEuler(cam.euler);
  const eng::Vec3 d = point - cam.position;
  const float depth = glm::dot(d, q * eng::Vec3(0, 0, 1));
  if (depth <= 0.1f) return false;
  const float t = std::tan(glm::radians(kArenaFov * 0.5f));
  out = {glm::dot(d, q * eng::Vec3(1, 0, 0)) / (depth * t * aspect), glm::dot(d, q * eng::Vec3(0, 1, 0)) / (depth * t)};
  return true;
}

ArenaFrame arenaFrameAround(std::string_view zone, eng::Vec3 marble) {
  const game::CameraPlace cam = game::zoneCamera(zone);
  ArenaFrame f;
  f.forward = groundHeading(cam);
  f.right = rightOf(f.forward);
  f.yaw = glm::degrees(std::atan2(f.forward.x, f.forward.z));
  f.marble = {marble.x, 0.0f, marble.z};
  // A marble placed for another camera may stand off this camera's line; the field stays centred.
  f.centreAcross = -glm::dot(f.marble - eng::Vec3(cam.position.x, 0.0f, cam.position.z), f.right);
  // The field runs on until a target's top would pass under the top bar.
  float len = 4.0f;
  while (len < kLongestField && screenY(zone, f.at(len + kStep, f.centreAcross, 1.2f)) < kTopLimit) len += kStep;
  f.length = len;
  f.halfWidth = 0.9f * visibleHalfWidth(zone, f.at(-1.0f, f.centreAcross, 0.0f), f.right);
  return f;
}

ArenaFrame arenaFrame(std::string_view zone, std::string_view alsoSeenBy) {
  const game::CameraPlace cam = game::zoneCamera(zone);
  const eng::Vec3 forward = groundHeading(cam);
  const eng::Vec3 foot{cam.position.x, 0.0f, cam.position.z};
  auto marbleAt = [&](float depth) { return foot + forward * depth + eng::Vec3(0, 0.5f, 0); };
  // The nearest place along the heading where the marble shows high enough (for both cameras).
  float d = 1.0f;
  while (d < 40.0f && (screenY(zone, marbleAt(d)) < kMarbleHeight ||
                       (!alsoSeenBy.empty() && screenY(alsoSeenBy, marbleAt(d)) < kOtherCameraFloor)))
    d += kStep;
  return arenaFrameAround(zone, marbleAt(d));
}

}  // namespace layoutgen
