/*
 * Plays the run frame by frame through the pointer alone. The before-frame half walks the phases
 * in order, from pressing Start and letting go to putting the finger on the pad and then sliding
 * it. While driving, it looks at the pieces ahead, prices every roll angle at each step of the
 * plan, and turns the cheapest way into a roll rate and then a finger position. The after-frame
 * half reads the result from the game and ends the run on a break, a finish or a spent frame
 * budget.
 */
#include "Autopilot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouting.h"
#include "engine/render/Camera.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "src/marble/balls.h"

namespace runbot {
namespace {

// The pad turns the car 45 degrees a second per unit of sideways drag, and counts at most 2.3 units.
constexpr float kTurnPerDrag = 45.0f;
constexpr float kMaxDrag = 2.3f;
constexpr float kMaxTurnRate = kTurnPerDrag * kMaxDrag;

// The plan: two seconds of game time in steps of 0.05, the ring in bins of 2.5 degrees.
constexpr float kStep = 0.05f;
constexpr int kSteps = 40;
constexpr float kBin = 2.5f;
constexpr int kBins = 144;
// 5 degrees a step is 100 a second, within the pad's fastest turn.
constexpr int kMaxShift = 2;
// How far ahead the plan is steered towards: smooth, yet quick to react.
constexpr int kAimSteps = 4;
constexpr float kLookAhead = 45.0f;

struct Avoidance {
  float cost;
  float clearance;    // across the tube, beyond touching
  float depthMargin;  // along it, beyond the marble's radius
};

// Hazards end the run; gems would make the marble invincible and prove nothing; blocks only slow the car.
Avoidance avoidanceOf(Sighting::Kind kind) {
  // The cost is charged for each planned step spent inside a piece, so one step in a hazard weighs
  // as much as 25 in a gem or 250 in a block.
  switch (kind) {
    case Sighting::Kind::hazard: return {1000.0f, 0.35f, 0.6f};
    case Sighting::Kind::gem: return {40.0f, 0.1f, 0.2f};
    case Sighting::Kind::block: return {4.0f, 0.1f, 0.2f};
  }
  return {0, 0, 0};
}

float wrap360(float a) {
  // fmod keeps the sign of its first argument, so -30 stays -30 here and needs the extra turn to
  // become 330.
  const float d = std::fmod(a, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

// Signed difference a - b in (-180, 180].
float angleBetween(float a, float b) {
  // Takes the short way round: 10 against 350 gives 20, and 350 against 10 gives 340, which
  // becomes -20.
  const float d = wrap360(a - b);
  return d > 180.0f ? d - 360.0f : d;
}

// The last remainder folds the top half-bin back to the start: 359 degrees is 143.6 bins, rounds
// to 144 and becomes bin 0.
int binOf(float angle) { return static_cast<int>(std::lround(wrap360(angle) / kBin)) % kBins; }
int wrapBin(int b) { return ((b % kBins) + kBins) % kBins; }

}  // namespace

void Autopilot::pressStart() {
  eng::GameObject* start = eng::find("Canvas/title/startBt");
  if (!start || !start->activeInHierarchy() || frame_ < 3) return;
  std::string why;
  const std::optional<eng::Vec2> at = eng::PointerRouting::locate(*start, why);
  if (!at) return;
  // The pointer must be on the button before it goes down; the release waits for the next frame,
  // so that the game sees a press and a release in separate frames.
  eng::Input::instance().setPointer(*at);
  eng::Input::instance().pointerDown(0);
  phase_ = Phase::startPressed;
  phaseFrame_ = 0;
}

void Autopilot::beforeFrame(eng::AppHost&) {
  eng::Input& in = eng::Input::instance();
  switch (phase_) {
    case Phase::title: pressStart(); break;
    case Phase::startPressed:
      in.pointerUp(0);
      phase_ = Phase::settling;
      phaseFrame_ = 0;
      break;
    case Phase::settling:
      // The title's hand-over takes a few frames; then the thumb goes down on the pad and stays.
      if (phaseFrame_ < 3) break;
      if (const eng::GameObject* cam = eng::find("inputCamera"))
        if (const eng::Camera* c = cam->getComponent<eng::Camera>()) {
          // Measured over 100 pixels of sideways travel, then divided back to one. The value stays
          // 0 when no camera is found, which ends the run below, since steering divides by it.
          const eng::Vec3 o = c->screenToWorldPoint({anchor_.x, anchor_.y, 0});
          const eng::Vec3 x = c->screenToWorldPoint({anchor_.x + 100, anchor_.y, 0});
          dragPerPixel_ = (x.x - o.x) / 100.0f;
        }
      if (dragPerPixel_ == 0) {
        end(false, "no input camera to steer through");
        break;
      }
      // Seeds the previous position, so the first speed is not worked out from z 0.
      if (const eng::GameObject* car = eng::find("rr_Car")) lastCarZ_ = car->transform().position().z;
      in.setPointer(anchor_);
      in.pointerDown(0);
      phase_ = Phase::driving;
      break;
    case Phase::driving: steer(); break;
    case Phase::done: break;
  }
}

void Autopilot::steer() {
  const eng::GameObject* car = eng::find("rr_Car");
  if (!car) return;
  const float dt = eng::Time::deltaTime();
  const float z = car->transform().position().z;
  // A frame without game time keeps the last speed instead of dividing by zero. The new position
  // is stored before planning, because the plan starts from lastCarZ_.
  if (dt > 0) carSpeed_ = (z - lastCarZ_) / dt;
  lastCarZ_ = z;
  lastSeen_ = sight_.look(z, kLookAhead, dt);
  const float rate = plannedTurnRate(car->transform().eulerAngles().z, std::max(carSpeed_, 0.0f), lastSeen_);
  // Dragging to the negative side rolls the car to larger angles, hence the sign: a rate of 90
  // degrees a second needs a drag of -2 units.
  const float drag = std::clamp(-rate / kTurnPerDrag, -kMaxDrag, kMaxDrag);
  // Always an offset from the anchor, not from the last finger position, so the drag does not
  // build up from frame to frame.
  eng::Input::instance().setPointer({anchor_.x + drag / dragPerPixel_, anchor_.y});
}

float Autopilot::plannedTurnRate(float carAngle, float carSpeed, const std::vector<Sighting>& ahead) const {
  // One row per time step and one column per roll angle; row 0 is the present and is never
  // charged.
  std::vector<std::array<float, kBins>> cost(kSteps + 1);
  for (auto& row : cost) row.fill(0.0f);
  const float carZ = lastCarZ_;
  for (const Sighting& s : ahead) {
    const Avoidance a = avoidanceOf(s.kind);
    std::array<bool, kBins> closed{};
    bool any = false;
    for (int b = 0; b < kBins; ++b) {
      closed[static_cast<size_t>(b)] = s.reaches(static_cast<float>(b) * kBin, a.clearance);
      any = any || closed[static_cast<size_t>(b)];
    }
    if (!any) continue;
    const float reach = kMarbleRadius + a.depthMargin;
    for (int k = 1; k <= kSteps; ++k) {
      const float t = kStep * static_cast<float>(k);
      const float at = carZ + carSpeed * t;
      // Both the car and the piece are moved to time t. With the car at z 0 doing 9 a second and a
      // still hazard at z 10 to 11, reach is 1.1, so the band is 8.9 to 12.1 and steps 20 (z 9.0)
      // to 26 (z 11.7) are charged.
      if (at < s.zMin + s.speedZ * t - reach || at > s.zMax + s.speedZ * t + reach) continue;
      for (int b = 0; b < kBins; ++b)
        if (closed[static_cast<size_t>(b)]) cost[static_cast<size_t>(k)][static_cast<size_t>(b)] += a.cost;
    }
  }
  // Cheapest way from each step and bin to the end of the plan; turning costs a little, so the car holds its line.
  std::vector<std::array<float, kBins>> best = cost;
  auto stepCost = [&](int k, int b, int shift) {
    return best[static_cast<size_t>(k)][static_cast<size_t>(wrapBin(b + shift))] + 0.2f * static_cast<float>(std::abs(shift));
  };
  // Runs backwards because each row adds the cheapest total of the row after it, which must be
  // complete by then; the last row keeps its own cost alone.
  for (int k = kSteps - 1; k >= 1; --k)
    for (int b = 0; b < kBins; ++b) {
      float cheapest = std::numeric_limits<float>::max();
      for (int d = -kMaxShift; d <= kMaxShift; ++d) cheapest = std::min(cheapest, stepCost(k + 1, b, d));
      best[static_cast<size_t>(k)][static_cast<size_t>(b)] += cheapest;
    }
  int b = binOf(carAngle);
  int shift = 0;
  for (int k = 1; k <= kAimSteps; ++k) {
    // Holding the line is the first choice and only a strictly cheaper shift replaces it, so on a
    // clear stretch the car does not wander.
    int pick = 0;
    for (int d = 1; d <= kMaxShift; ++d)
      for (int sign : {-1, 1})
        if (stepCost(k, b, sign * d) < stepCost(k, b, pick)) pick = sign * d;
    b = wrapBin(b + pick);
    shift += pick;
  }
  // The shift is left unwrapped and reaches at most 8 bins, or 20 degrees, so the short way round
  // is the planned one. From 1 degree (bin 0) a shift of 4 bins aims at 10; the 9 degrees left
  // over 0.2 seconds give 45 a second.
  const float target = static_cast<float>(binOf(carAngle)) * kBin + static_cast<float>(shift) * kBin;
  const float rate = angleBetween(target, carAngle) / (kStep * static_cast<float>(kAimSteps));
  return std::clamp(rate, -kMaxTurnRate, kMaxTurnRate);
}

void Autopilot::afterFrame(eng::AppHost&) {
  ++frame_;
  ++phaseFrame_;
  outcome_.frames = frame_;
  if (phase_ == Phase::done) return;
  if (phase_ != Phase::driving) {
    if (frame_ >= frameBudget_) end(false, "the run never started");
    return;
  }
  const eng::GameObject* car = eng::find("rr_Car");
  const eng::GameObject* rider = car ? car->child("rider") : nullptr;
  const game::Gcont* gc = game::Gcont::instance();
  const game::eventCon* ec = game::eventCon::instance();
  // Latched: once seen, it stays set for the whole run even if the invincibility wears off.
  if (rider)
    if (const game::balls* marble = rider->getComponent<game::balls>(); marble && marble->invin)
      outcome_.everInvincible = true;
  if (car) outcome_.carZ = car->transform().position().z;
  if (gc) outcome_.loadersPassed = gc->rr_cModeLoaderN;
  // Tested before the good endings, so a marble that breaks in the frame in which the car reaches
  // the goal counts as lost. A missing car or rider counts as a break too.
  if (!car || !rider || (gc && gc->mbCrack))
    end(false, "the marble broke: " + nearestHazard());
  else if (ec && ec->clrr)
    end(true, "the course cleared");
  else if (outcome_.carZ >= goalZ_)
    end(true, "the car reached the goal");
  else if (frame_ >= frameBudget_)
    end(false, "out of frames");
}

void Autopilot::end(bool survived, std::string why) {
  outcome_.survived = survived;
  outcome_.ending = std::move(why);
  phase_ = Phase::done;
  eng::Input::instance().pointerUp(0);
}

std::string Autopilot::nearestHazard() const {
  const Sighting* nearest = nullptr;
  // Searches the look taken before the frame ran, so a piece that has vanished since can still be
  // named. Distance is taken from each piece's lower z edge, and pieces just behind the car count
  // as well.
  for (const Sighting& s : lastSeen_)
    if (s.kind == Sighting::Kind::hazard &&
        (!nearest || std::fabs(s.zMin - lastCarZ_) < std::fabs(nearest->zMin - lastCarZ_)))
      nearest = &s;
  if (!nearest) return fmt::format("no hazard in sight at z {:.1f}", lastCarZ_);
  return fmt::format("{} at {:.0f} degrees, z {:.1f}..{:.1f}; the car at z {:.1f}", nearest->name, nearest->angle(),
                     nearest->zMin, nearest->zMax, lastCarZ_);
}

}  // namespace runbot
