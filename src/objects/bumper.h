#pragma once
// A bumper kicks whatever hits it away from its centre, harder the further
// off-centre the hit, and sleeps until its bump animation wakes it again.
#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace game {

class bumper final : public eng::Component {
public:
  float pow = 10;
  bool forceBySize = false;
  eng::Ref<eng::AudioClip> bump;

  void start() override;
  void onCollisionEnter(const eng::Collision& c) override;
  // Bound to the end of the bump animation.
  void coldelay();

  static void reflect(eng::TypeBuilder<bumper>& b);
};

}  // namespace game
