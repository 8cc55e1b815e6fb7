/*
 * Gathers the scene effects that bosses share: blasts, camera shake, dropped coins, score and the
 * answer to common contacts. The functions keep no state of their own and do their work on objects
 * found or spawned through the marble helpers. Most do nothing when the object or component they
 * need is absent, so an effect can be passed on without a null check. answerSharedContact()
 * handles blasts and spikes itself but leaves rock damage to its caller.
 */
#include "src/boss/BossEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleSystem.h"
#include "src/audio/audioCl.h"
#include "src/boss/BossNumbers.h"
#include "src/boss/droppedCoin.h"
#include "src/camera/camShake.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"

namespace game::bossfx {
namespace {
constexpr const char* kCoin = "Coin";
constexpr const char* kCoinLayer = "coin_notColEach+boss";
}  // namespace

eng::Vec3 towardsCamera(eng::Vec3 at) {
  const eng::GameObject* cam = marble::mainCameraObject();
  // For a boss at (0, 0, 0) and a camera at (0, 5, -10) this gives (0, 0.5, -1). Without a camera
  // the point is unchanged.
  return cam ? at + 0.1f * (cam->transform().position() - at) : at;
}

void scaleParticles(eng::GameObject* effect, float factor) {
  if (!effect) return;
  // Multiplies the current value, so repeated calls add up: a factor of 2 applied twice gives 4.
  for (auto* ps : effect->getComponentsInChildren<eng::ParticleSystem>(true)) ps->startSizeMultiplier *= factor;
}

eng::GameObject* bigBang(eng::Vec3 at, eng::Quat rotation, float sizeFactor) {
  eng::GameObject* effect = marble::spawn(kBigBang, at, rotation, marble::stageRoot());
  scaleParticles(effect, sizeFactor);
  return effect;
}

void playEffectSound(eng::GameObject* effect, float volume) {
  auto* sound = effect ? effect->getComponent<eng::AudioSource>() : nullptr;
  if (!sound) return;
  // Set before play() so that the sound starts at the right volume.
  sound->volume = volume;
  sound->play();
}

void shakeMainCamera(float strength) {
  eng::GameObject* cam = marble::mainCameraObject();
  if (auto* shake = cam ? cam->getComponent<camShake>() : nullptr) shake->shake(strength);
}

eng::GameObject* dropCoin(eng::Vec3 at, CoinDrop how) {
  eng::GameObject* coin = marble::spawn(kCoin, at, eng::identityQuat(), marble::stageRoot(), true);
  if (!coin) return nullptr;
  if (how.onCoinLayer) coin->setLayer(eng::Layers::nameToLayer(kCoinLayer));
  if (auto* sphere = coin->getComponent<eng::SphereCollider>()) {
    // With its collider off the coin flies without hitting anything.
    sphere->setEnabled(false);
    sphere->setIsTrigger(false);
  }
  eng::Random& rng = eng::Random::global();
  if (auto* rb = coin->getComponent<eng::Rigidbody>()) {
    // Must come before the impulse, as a kinematic body does not react to forces.
    rb->setIsKinematic(false);
    // The upward part is at least 0.035 and the sideways part at most about 0.021, so the coin
    // leaves more upwards than sideways, in a random direction.
    rb->addForce({rng.range(-0.015f, 0.015f), rng.range(0.035f, 0.05f), rng.range(-0.015f, 0.015f)},
                 eng::ForceMode::Impulse);
  }
  coin->addComponent<droppedCoin>();
  const auto* clips = coin->getComponent<audioCl>();
  eng::GameObject* cam = marble::mainCameraObject();
  auto* source = cam ? cam->getComponent<eng::AudioSource>() : nullptr;
  // The clip comes from the coin but plays through the main camera's source, so the sound does not
  // depend on the coin lasting.
  if (clips && clips->bt2 && source) source->playOneShot(clips->bt2, how.volume);
  return coin;
}

void addDefeatScore(int bonus) {
  eventCon* ec = eventCon::instance();
  if (!ec) return;
  ec->score += bonus;
  // Called after score is raised, so that the display includes the bonus.
  ec->ptup();
  ec->totalScore += bonus;
}

SharedContact answerSharedContact(const eng::Collision& c, const eng::Transform& boss, float shake) {
  eng::GameObject* other = c.gameObject.get();
  if (!other) return {};
  const std::string& name = other->name();
  if (name == "dtw") {
    // The blast is placed at the boss, not at the object it touched.
    bigBang(towardsCamera(boss.position()), boss.rotation());
    shakeMainCamera(shake);
    return {SharedContact::Kind::Answered};
  }
  if (name == "spike") {
    // The pieces take the spike's position and rotation, so they are spawned before the spike is
    // destroyed.
    marble::spawn("particleExplosion_marble_piece", other->transform().position(), other->transform().rotation(),
                  marble::stageRoot());
    eng::destroy(other);
    return {SharedContact::Kind::Answered};
  }
  if (other->compareTag("rock")) {
    const eng::Rigidbody* rock = c.rigidbody ? c.rigidbody.get() : other->getComponent<eng::Rigidbody>();
    // The collision's own body is preferred, then one on the object itself; with neither, mass 0
    // gives 0 damage. A rock of mass 2 at relative speed 5 gives 2.
    return {SharedContact::Kind::Rock, bossnum::rockDamage(glm::length(c.relativeVelocity), rock ? rock->mass() : 0.0f)};
  }
  return {};
}

}  // namespace game::bossfx
