#pragma once
// On an offer button: pressable exactly while a reward can still be given,
// and for the barrier offer only while no barrier already guards the marble.
#include "engine/core/Reflection.h"

namespace game {

class AdManager;

class AdButtonCheck final : public eng::Component {
public:
  eng::Ref<AdManager> admng;

  void awake() override;
  void onEnable() override;

  static void reflect(eng::TypeBuilder<AdButtonCheck>& b);
};

}  // namespace game
