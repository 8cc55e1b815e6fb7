/*
 * Waits for an object tagged "marble" to enter its trigger, then starts ranrota, charota or both,
 * depending on the two flags, and switches its own collider off. Both routines move the object
 * only by writing speeds into the mover that runForward stores in atmr, so setSpin does nothing
 * before that call. charota rolls after tgobj, halts once ahead of it, and starts over through
 * reCrt when it has been passed.
 */
#include "src/objects/AutoCollTrigActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace game {
namespace {

constexpr float kRunnerSpeedMin = 10;
constexpr float kRunnerSpeedMax = 11.5f;
constexpr float kChaserSpeedMin = 10;
constexpr float kChaserSpeedMax = 12.5f;
constexpr float kWobbleRateMin = 45;
constexpr float kWobbleRateMax = 55;
constexpr float kRollFollowRate = 0.3f;
constexpr double kChaseStartSeconds = 1.5;
constexpr double kAheadSeconds = 2;
constexpr double kHaltSeconds = 5;

float draw(float lo, float hi) { return eng::Random::global().range(lo, hi); }
// The upper bound is excluded, so the draw is 0 or 1 with even odds.
bool coinFlip() { return eng::Random::global().rangeExclusive(0, 2) == 0; }

}  // namespace

void AutoCollTrigActivator::onTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().compareTag("marble")) return;
  if (ranMove_rr_GemBoxRunner) {
    runForward(draw(kRunnerSpeedMin, kRunnerSpeedMax));
    startRoutine("ranrota", ranrota());
  }
  if (rr_carChaserBox) {
    // If no object has this name, the chaser still runs forward but neither rolls after anything
    // nor halts, since both position tests are false without a target.
    tgobj = eng::find(chaseTg);
    startRoutine("charota", charota());
  }
  sleepCollider();
}

// A solid contact only switches the collider off; no run is started from here.
void AutoCollTrigActivator::onCollisionEnter(const eng::Collision& c) {
  if (c.gameObject && c.gameObject->compareTag("marble")) sleepCollider();
}

void AutoCollTrigActivator::sleepCollider() {
  if (auto* own = gameObject().getComponent<eng::Collider>()) own->setEnabled(false);
}

void AutoCollTrigActivator::runForward(float speed) {
  if (eng::GameObject* trail = gameObject().child("trail")) trail->setActive(true);
  atmr = gameObject().getComponent<AutoMoveAndRotateUpdt>();
  if (!atmr) return;
  atmr->moveUnitsPerSecond.value = {0, 0, speed};
  atmr->setEnabled(true);
}

void AutoCollTrigActivator::setSpin(eng::Vec3 degreesPerSecond) {
  if (atmr) atmr->rotateDegreesPerSecond.value = degreesPerSecond;
}

bool AutoCollTrigActivator::aheadOfTarget() const {
  return tgobj && transform().position().z > tgobj->transform().position().z;
}

bool AutoCollTrigActivator::behindTarget() const {
  return tgobj && transform().position().z < tgobj->transform().position().z;
}

// Alternates straight running and rolling without end. The rate is always positive, so the roll
// goes one way: 50 degrees per second for 3 seconds makes 150 degrees.
eng::Routine AutoCollTrigActivator::ranrota() {
  for (;;) {
    co_await eng::waitSeconds(draw(0, 5));
    setSpin({0, 0, draw(kWobbleRateMin, kWobbleRateMax)});
    co_await eng::waitSeconds(draw(2, 5));
    setSpin({0, 0, 0});
  }
}

eng::Routine AutoCollTrigActivator::charota() {
  co_await eng::waitRealSeconds(kChaseStartSeconds);
  runForward(draw(kChaserSpeedMin, kChaserSpeedMax));
  co_await eng::waitRealSeconds(draw(0, 0.5f));
  for (;;) {
    if (tgobj) {
      dirCha = tgobj->transform().eulerAngles() - transform().eulerAngles();
      // The rate follows the difference: a target 60 degrees further round gives 18 degrees per
      // second, held until a later step changes it.
      setSpin({0, 0, kRollFollowRate * dirCha.z});
    }
    // Half of the passes hold the spin for 2 to 5 seconds and then stop it; the others carry it on
    // into the checks below.
    if (coinFlip()) {
      co_await eng::waitRealSeconds(draw(2, 5));
      setSpin({0, 0, 0});
    }
    if (!aheadOfTarget()) {
      co_await eng::waitRealSeconds(draw(0, 0.5f));
      continue;
    }
    co_await eng::waitRealSeconds(kAheadSeconds);
    if (atmr) atmr->moveUnitsPerSecond.value = {0, 0, 0};
    setSpin({0, 0, 0});
    co_await eng::waitRealSeconds(kHaltSeconds);
    // If the target has not passed, the loop goes on with forward speed still zero; only a new
    // charota, through runForward, sets the box moving again.
    if (behindTarget()) {
      startRoutine("reCrt", reCrt());
      co_return;
    }
    co_await eng::waitRealSeconds(draw(0, 0.5f));
  }
}

eng::Routine AutoCollTrigActivator::reCrt() {
  // Waiting lets the charota that asked for this return before another starts under the same name.
  co_await eng::waitEndOfFrame();
  startRoutine("charota", charota());
}

void AutoCollTrigActivator::reflect(eng::TypeBuilder<AutoCollTrigActivator>& b) {
  b.field("atmr", &AutoCollTrigActivator::atmr)
      .field("ranMove_rr_GemBoxRunner", &AutoCollTrigActivator::ranMove_rr_GemBoxRunner)
      .field("rr_carChaserBox", &AutoCollTrigActivator::rr_carChaserBox)
      .field("chaseTg", &AutoCollTrigActivator::chaseTg)
      .field("tgobj", &AutoCollTrigActivator::tgobj)
      .field("dirCha", &AutoCollTrigActivator::dirCha)
      .method("ranrota", &AutoCollTrigActivator::ranrota)
      .method("charota", &AutoCollTrigActivator::charota)
      .method("reCrt", &AutoCollTrigActivator::reCrt);
}

}  // namespace game
