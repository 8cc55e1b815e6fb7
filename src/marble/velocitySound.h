#pragma once
// A knock on every physical contact, louder the harder the hit.
#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace game {

class velocitySound final : public eng::Component {
public:
  eng::Ref<eng::AudioClip> audi1;

  void onCollisionEnter(const eng::Collision& c) override;

  static void reflect(eng::TypeBuilder<velocitySound>& b);
};

// Full volume from a relative speed of 5.
float impactVolume(float relativeSpeed);

}  // namespace game
