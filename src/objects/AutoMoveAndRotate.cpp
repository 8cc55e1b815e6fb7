/*
 * Moves and spins an obstacle every frame and breaks things on trigger contact. Enabling leads
 * from onEnable through stper to Stt, which adjusts the speeds in linkSettings and then applies
 * them in an endless loop. On contact a breaker destroys objects tagged "rr_block" or "enemy",
 * while an invincible marble destroys the obstacle itself; both paths ask Gcont for debris first.
 */
#include "src/objects/AutoMoveAndRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "src/marble/balls.h"

namespace game {
namespace {

constexpr const char* kDebris = "rr_particleExplosion_block";
constexpr double kSettleSeconds = 0.1;
constexpr float kSmashedBlockSize = 1;
constexpr float kShatteredSelfSize = 5;
constexpr float kShakeSeconds = 1;

bool invincibleMarble(const eng::GameObject& obj) {
  if (!obj.compareTag("marble")) return false;
  const auto* marble = obj.getComponent<balls>();
  return marble && marble->invin;
}

}  // namespace

void AutoMoveAndRotate::onEnable() {
  // Clearing the flag before switching off means the next enabling goes through and starts the
  // motion.
  if (disableAtStt) {
    disableAtStt = false;
    gameObject().setActive(false);
    return;
  }
  // The time base passed to moverStep starts from this enabling, not from a value left by an
  // earlier one.
  m_LastRealTime = static_cast<float>(eng::Time::realtimeSinceStartup());
  startRoutine("stper", stper());
}

eng::Routine AutoMoveAndRotate::stper() {
  // Ends a motion loop that may still be running, so enabling again does not leave two of them
  // moving the obstacle.
  stopRoutine("Stt");
  co_await eng::waitSeconds(kSettleSeconds);
  startRoutine("Stt", Stt());
}

eng::Routine AutoMoveAndRotate::Stt() {
  // Scale or speeds that other code sets during these waits are still counted by linkSettings.
  co_await eng::waitEndOfFrame();
  co_await eng::waitEndOfFrame();
  linkSettings();
  for (;;) {
    // Each frame's own step, so the obstacle stands still while the game is frozen.
    const float dt = spd * moverStep(ignoreTimescale, m_LastRealTime);
    applyMotion(transform(), moveUnitsPerSecond, rotateDegreesPerSecond, dt);
    co_await eng::waitEndOfFrame();
  }
}

void AutoMoveAndRotate::linkSettings() {
  const eng::Vec3 scale = transform().localScale();
  // Bigger means slower: an obstacle with twice dftSize in y moves at half speed. The zero test
  // avoids a division by zero.
  if (speedBySize && scale.y != 0) moveUnitsPerSecond.value *= dftSize / scale.y;
  if (rollSpdBySize && scale.x != 0) rotateDegreesPerSecond.value *= dftSize / scale.x;
  // Must follow the two size steps, because it reads the speeds they leave. A z speed of 20
  // against a basicSpeed.z of 10 doubles the x spin; y and z spin become zero.
  if (rollSpdBySpeed && basicSpeed.z != 0) {
    const float rate = moveUnitsPerSecond.value.z / basicSpeed.z * rotateDegreesPerSecond.value.x;
    rotateDegreesPerSecond.value = {rate, 0, 0};
  }
}

void AutoMoveAndRotate::onTriggerEnter(eng::Collider& other) {
  eng::GameObject& obj = other.gameObject();
  if (breaker && (obj.compareTag("rr_block") || obj.compareTag("enemy"))) {
    smash(obj, other);
    return;
  }
  if (invincibleMarble(obj)) shatterSelf();
}

void AutoMoveAndRotate::smash(eng::GameObject& other, const eng::Collider& otherCollider) {
  // Rubble is handed the object itself, so it runs before destroy. Without a Gcont the object
  // still goes, just without debris.
  if (Gcont* gc = Gcont::instance())
    gc->Rubble(eng::Templates::find(kDebris), &other, kSmashedBlockSize,
               otherCollider.closestPointOnBounds(transform().position()));
  eng::destroy(&other);
}

void AutoMoveAndRotate::shatterSelf() {
  // The shake runs on eventCon, so it does not depend on this object, which is destroyed below.
  if (eventCon* ec = eventCon::instance()) ec->startRoutine("rigCamShake", ec->rigCamShake(kShakeSeconds));
  if (Gcont* gc = Gcont::instance())
    gc->Rubble(eng::Templates::find(kDebris), &gameObject(), kShatteredSelfSize, transform().position());
  eng::destroy(&gameObject());
}

void AutoMoveAndRotate::reflect(eng::TypeBuilder<AutoMoveAndRotate>& b) {
  b.field("basicSpeed", &AutoMoveAndRotate::basicSpeed)
      .field("moveUnitsPerSecond", &AutoMoveAndRotate::moveUnitsPerSecond)
      .field("rotateDegreesPerSecond", &AutoMoveAndRotate::rotateDegreesPerSecond)
      .field("ignoreTimescale", &AutoMoveAndRotate::ignoreTimescale)
      .field("m_LastRealTime", &AutoMoveAndRotate::m_LastRealTime)
      .field("disableAtStt", &AutoMoveAndRotate::disableAtStt)
      .field("dftSize", &AutoMoveAndRotate::dftSize)
      .field("speedBySize", &AutoMoveAndRotate::speedBySize)
      .field("rollSpdBySpeed", &AutoMoveAndRotate::rollSpdBySpeed)
      .field("rollSpdBySize", &AutoMoveAndRotate::rollSpdBySize)
      .field("breaker", &AutoMoveAndRotate::breaker)
      .field("spd", &AutoMoveAndRotate::spd)
      .method("stper", &AutoMoveAndRotate::stper)
      .method("Stt", &AutoMoveAndRotate::Stt);
}

}  // namespace game
