/*
 * Plays audi1 once per collision start, with a volume taken from the length of the relative
 * velocity; without a source or a clip it stays silent.
 */
#include "src/marble/velocitySound.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

namespace game {
namespace {
constexpr float kVolumePerSpeed = 0.2f;
}

// A speed of 2 gives 0.4; from 5 upward the cap holds it at 1.
float impactVolume(float relativeSpeed) { return std::min(kVolumePerSpeed * relativeSpeed, 1.0f); }

void velocitySound::onCollisionEnter(const eng::Collision& c) {
  auto* source = gameObject().getComponent<eng::AudioSource>();
  if (source && audi1) source->playOneShot(audi1.get(), impactVolume(glm::length(c.relativeVelocity)));
}

void velocitySound::reflect(eng::TypeBuilder<velocitySound>& b) { b.field("audi1", &velocitySound::audi1); }

}  // namespace game
