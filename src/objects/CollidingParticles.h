#pragma once
// Particles that make a sound where they strike: each frame the paths its
// particles flew are checked against the solid colliders of the scene, and
// every strike plays `collisionSFX` at the point it was made.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"
#include "engine/render/ParticleSystem.h"

namespace game {

// One particle striking one object.
struct ParticleCollisionEvent {
  eng::Vec3 intersection{0, 0, 0};
  eng::Vec3 normal{0, 0, 0};
};

class CollidingParticles final : public eng::Component {
public:
  eng::Ref<eng::AudioClip> collisionSFX;
  eng::Ref<eng::ParticleSystem> partSystem;
  std::vector<ParticleCollisionEvent> collisionEvents;

  void start() override;
  void update() override;
  // The strikes of this frame on `other`: plays the sound at each and logs their number.
  void OnParticleCollision(eng::GameObject& other, const std::vector<ParticleCollisionEvent>& hits);

  static void reflect(eng::TypeBuilder<CollidingParticles>& b);

private:
  std::vector<eng::Vec3> lastPositions_;
};

}  // namespace game
