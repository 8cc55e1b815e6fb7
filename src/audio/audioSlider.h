#pragma once
// The settings box's volume sliders: each value is a level in decibels for
// its mixer group, and anything below -24 dB mutes the group outright.
#include "engine/core/Reflection.h"

namespace game {

class audioSlider final : public eng::Component {
public:
  static constexpr float kMuteBelow = -24.0f;

  // The decibels a slider level sets: -80 below -24 (and for what is not a
  // number), never above 0.
  static float decibelsFor(float level);

  void musicVol(float level);
  void soundVol(float level);

  static void reflect(eng::TypeBuilder<audioSlider>& b);
};

}  // namespace game
