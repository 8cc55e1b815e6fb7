#pragma once
// The hole of stage mode 3: the first thing to drop in brings the main camera
// back, and the first shot marble to drop in glows and closes the hole. The
// points for it are the marble's own trigger rule.
#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace game {

class holeCheck final : public eng::Component {
public:
  bool onetouch = true;
  eng::Ref<eng::AudioClip> vium;

  void onTriggerEnter(eng::Collider& other) override;

  static void reflect(eng::TypeBuilder<holeCheck>& b);

private:
  // The hole takes one marble.
  eng::Routine closeHole();
};

}  // namespace game
