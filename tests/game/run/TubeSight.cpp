/*
 * Turns the scene's colliders into the list of pieces the pilot plans around, and answers whether
 * the marble would touch one of them at a given roll. Each look compares an object with its entry
 * from the previous look to get its speed along the tube, its spin and its recent sweep across it.
 * That memory is then replaced as a whole, so a piece missing from one look starts afresh in the
 * next.
 */
#include "TubeSight.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "src/stage/TubePassage.h"

namespace runbot {
namespace {

// The car's marble rides 4.95 from the axis.
constexpr float kMarbleRide = 4.95f;
// A turn of more than this between two looks is a spin, not a wobble.
constexpr float kTurningDegrees = 0.05f;
// How many looks back a piece's sweep across the tube is remembered: longer than a row's bob.
constexpr size_t kSweepLooks = 64;

bool kindOf(const eng::GameObject& go, Sighting::Kind& kind) {
  // The hazard tag is tested first, so a gem or block that also carried it would count as a
  // hazard.
  if (go.tag() == "enemy") {
    kind = Sighting::Kind::hazard;
  } else if (go.name() == "rr_gem") {
    kind = Sighting::Kind::gem;
  } else if (go.tag() == "rr_block") {
    kind = Sighting::Kind::block;
  } else {
    return false;
  }
  return true;
}

}  // namespace

float Sighting::angle() const { return game::tube::angleAround({centre.x, centre.y, 0}); }

bool Sighting::reaches(float rollDegrees, float clearance) const {
  const float roll = glm::radians(rollDegrees);
  // Roll 0 puts the marble at the bottom of the tube, straight below the axis; 90 degrees puts it
  // at the axis height on the positive x side.
  const eng::Vec2 marble{kMarbleRide * std::sin(roll), game::tube::kAxisY - kMarbleRide * std::cos(roll)};
  const float touch = kMarbleRadius + clearance;
  // Whatever way a spinning piece turns, it stays inside the circle round its box.
  if (turning) return glm::length(marble - centre) <= glm::length(extents) + touch;
  if (round) return glm::length(marble - centre) <= std::max(extents.x, extents.y) + touch;
  // Distance from the marble's centre to the nearest point of the box: an axis on which the centre
  // lies within the box adds nothing, and inside on both gives 0.
  const eng::Vec2 outside = glm::max(glm::abs(marble - centre) - extents, eng::Vec2(0.0f));
  return glm::length(outside) <= touch;
}

std::vector<Sighting> TubeSight::look(float carZ, float ahead, float dt) {
  std::vector<Sighting> out;
  std::vector<Seen> seen;
  eng::Scene::active().forEachObject(
      [&](eng::GameObject& go) {
        Sighting s;
        if (!kindOf(go, s.kind)) return;
        const eng::Collider* collider = go.getComponent<eng::Collider>();
        if (!collider || !collider->enabled()) return;
        const eng::Bounds b = collider->bounds();
        if (b.max().z < carZ - 3.0f || b.min().z > carZ + ahead) return;
        s.zMin = b.min().z;
        s.zMax = b.max().z;
        s.name = go.name();
        s.round = dynamic_cast<const eng::SphereCollider*>(collider) != nullptr;
        const eng::Quat rotation = go.transform().rotation();
        Seen now{eng::Ref<eng::GameObject>(&go), b.center.z, rotation, {}};
        const auto before =
            std::find_if(last_.begin(), last_.end(), [&](const Seen& l) { return l.object.get() == &go; });
        if (before != last_.end()) {
          if (dt > 0) s.speedZ = (b.center.z - before->z) / dt;
          // The absolute value is needed because a quaternion and its negative are the same
          // rotation; the cap at 1 keeps a rounding error from making acos return NaN.
          const float turned =
              glm::degrees(2.0f * std::acos(std::min(1.0f, std::fabs(glm::dot(rotation, before->rotation)))));
          s.turning = turned > kTurningDegrees;
          now.sweep = std::move(before->sweep);
        }
        now.sweep.push_back({{b.min().x, b.min().y}, {b.max().x, b.max().y}});
        if (now.sweep.size() > kSweepLooks) now.sweep.pop_front();
        // Joins all remembered boxes into one: x from -1 to 1 in one look and 0 to 2 in another
        // gives centre 0.5 and half-width 1.5. Only x and y are joined; the extent along the tube
        // is the present one.
        Across all = now.sweep.front();
        for (const Across& a : now.sweep) {
          all.min = glm::min(all.min, a.min);
          all.max = glm::max(all.max, a.max);
        }
        s.centre = (all.min + all.max) * 0.5f;
        s.extents = (all.max - all.min) * 0.5f;
        seen.push_back(std::move(now));
        out.push_back(std::move(s));
      },
      false);
  last_ = std::move(seen);
  return out;
}

}  // namespace runbot
