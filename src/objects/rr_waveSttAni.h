#pragma once
// A row-by-row start for a group of obstacles under one parent: the rows
// nearest the car start first, each further row after a pause, so the
// obstacles ripple away from the player. Their animators start disabled.
#include <vector>

#include "engine/core/Reflection.h"

namespace game {

class rr_waveSttAni final : public eng::Component {
public:
  bool waveAni = false;
  float delayTime = 1;
  std::vector<eng::Ref<rr_waveSttAni>> waveGroup;

  void start() override;

  eng::Routine oneSc();
  void wavAni();
  eng::Routine sttani();

  static void reflect(eng::TypeBuilder<rr_waveSttAni>& b);

private:
  void collectGroup();
  // Leaves the group's first member alone in charge of the wave.
  void silenceOthers();
};

}  // namespace game
