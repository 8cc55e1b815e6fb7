/*
 * Gives boss projectiles their behaviour, chosen by object name and by the guidedMissile flag. On
 * contact the forest rock merely loses its "enemy" tag, while the names listed in breakEffectOf
 * are replaced by an effect spawned under "basic". A guided missile runs three routines side by
 * side: missileGo flies it forward, guided turns it, and guidedM restarts guided each second with
 * a fresh aim.
 */
#include "src/boss/weapon.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "src/boss/BossEffects.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

// Names are compared whole, so the "(Clone)" ending is part of the match and an object without it
// is not recognised.
constexpr const char* kForestRock = "buildUp_Forest_Rock_Type_C(Clone)";
constexpr const char* kOmegaMissile = "buildUp_omegaMissile(Clone)";
constexpr float kAimedDegrees = 3.0f;

// Which effect a projectile breaks into, by its own name; null: it does not break.
const char* breakEffectOf(const std::string& name) {
  if (name == "buildUp_Ice_Ball(Clone)") return "particleExplosion_iceBall_piece";
  if (name == "buildUp_Magma_stalactite_roop") return "particleExplosion_stalactite_piece";
  if (name == "boxSteelRb_clackable") return "particleExplosion_boxSteelRb_piece";
  if (name == kOmegaMissile) return "eft_Bang";
  return nullptr;
}

}  // namespace

void weapon::awake() {
  eng::GameObject* basic = eng::find("basic");
  basi = basic ? &basic->transform() : nullptr;
  if (gameObject().name() == kForestRock) {
    gameObject().setTag("enemy");
    return;
  }
  if (guidedMissile) startRoutine("guidedM", guidedM());
}

void weapon::onCollisionEnter(const eng::Collision&) {
  const std::string& name = gameObject().name();
  if (name == kForestRock) {
    // The tag is changed a frame later, so other code handling this same contact can still read
    // "enemy".
    startRoutine("tagNorm", tagNorm());
    return;
  }
  const char* effect = breakEffectOf(name);
  if (!effect) return;
  eng::GameObject* spawned = breakInto(effect);
  // The blast follows the missile's size: a local x scale of 100 gives a factor of 1, and 50 gives
  // 0.5.
  if (spawned && name == kOmegaMissile) bossfx::scaleParticles(spawned, transform().localScale().x * 0.01f);
}

eng::GameObject* weapon::breakInto(const char* effect) {
  // Without a stage root or the effect there is nothing sound to break into: say so once and stay whole.
  if (!basi) {
    eng::log::errorOnce("weapon.basic." + gameObject().name(),
                        fmt::format("{}: the scene object 'basic' is missing, so it cannot break", gameObject().name()));
    return nullptr;
  }
  if (!eng::Templates::find(effect)) {
    eng::log::errorOnce("weapon.effect." + std::string(effect),
                        fmt::format("{}: the effect template '{}' does not exist, so it cannot break",
                                    gameObject().name(), effect));
    return nullptr;
  }
  // Both checks come before the sound and the destroy, so a projectile that cannot break stays in
  // the scene unchanged and the caller gets null.
  if (auto* source = gameObject().getComponent<eng::AudioSource>(); source && puk) source->playOneShot(puk);
  eng::GameObject* spawned = marble::spawn(effect, transform().position(), transform().rotation(), basi.get());
  eng::destroy(&gameObject());
  return spawned;
}

eng::Routine weapon::tagNorm() {
  co_await eng::waitNextFrame();
  gameObject().setTag("Untagged");
}

eng::Routine weapon::guidedM() {
  // Flight starts at once but the first aim comes a second later, so a new missile first flies
  // straight ahead.
  startRoutine("missileGo", missileGo());
  while (true) {
    co_await eng::waitRealSeconds(1);
    // The old turn must stop before the new one starts; guided does not end by itself while
    // turning, and two copies would pull towards different headings.
    stopRoutine("guided");
    startRoutine("guided", guided());
  }
}

eng::Routine weapon::missileGo() {
  while (true) {
    const float dt = eng::Time::deltaTime();
    // Rolling about the forward axis leaves the heading alone. pow drives both roll and speed: at
    // pow 10 and a frame of 0.02 seconds the missile moves 0.2 units.
    transform().rotate(eng::vec3::forward, pow * rollSpd * dt, eng::Space::Self);
    transform().translate(eng::vec3::forward * (pow * dt), eng::Space::Self);
    co_await eng::waitEndOfFrame();
  }
}

eng::Routine weapon::guided() {
  // A lost marble leaves the missile heading for the origin.
  const eng::GameObject* marble = eng::findWithTag("marble");
  tg = marble ? marble->transform().position() : eng::Vec3{0, 0, 0};
  // The heading is worked out once per run, so the marble's moves count only from the next
  // restart.
  const eng::Quat wanted = eng::lookRotation(tg - transform().position());
  const float a = glm::length(eng::eulerFromQuat(transform().rotation()));
  const float b = glm::length(eng::eulerFromQuat(wanted));
  if (std::abs(a - b) < kAimedDegrees) {
    rotaok = true;
    co_return;
  }
  rotaok = false;
  while (true) {
    // Scaling the step by the frame time keeps the turning rate the same at any frame rate.
    transform().setRotation(eng::rotateTowards(transform().rotation(), wanted, rotaSpd * eng::Time::deltaTime()));
    co_await eng::waitEndOfFrame();
  }
}

void weapon::reflect(eng::TypeBuilder<weapon>& b) {
  b.field("pow", &weapon::pow)
      .field("puk", &weapon::puk)
      .field("basi", &weapon::basi)
      .field("guidedMissile", &weapon::guidedMissile)
      .field("rollSpd", &weapon::rollSpd)
      .field("rotaSpd", &weapon::rotaSpd)
      .field("tg", &weapon::tg)
      .field("rotaok", &weapon::rotaok)
      .method("tagNorm", &weapon::tagNorm)
      .method("guidedM", &weapon::guidedM)
      .method("guided", &weapon::guided)
      .method("missileGo", &weapon::missileGo);
}

}  // namespace game
