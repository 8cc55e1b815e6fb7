#pragma once
// The score popup "pui": rises from where the points were made and fades out,
// then removes itself. Real time, so a frozen game still clears its popups.
#include "engine/core/Reflection.h"

namespace game {

class ScorePopup final : public eng::Component {
public:
  float riseSpeed = 1.2f;  // units per second
  float lifetime = 1.0f;   // seconds of real time

  void update() override;

  static void reflect(eng::TypeBuilder<ScorePopup>& b);

private:
  float age_ = 0;
};

}  // namespace game
