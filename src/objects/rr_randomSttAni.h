#pragma once
// Obstacles whose animation starts after a short random pause, so a row of
// them never moves in lockstep.
#include "engine/core/Reflection.h"

namespace game {

class rr_randomSttAni final : public eng::Component {
public:
  bool ranSttAni = false;
  float ranLimit = 1;

  void start() override;

  eng::Routine ranstani();

  static void reflect(eng::TypeBuilder<rr_randomSttAni>& b);
};

}  // namespace game
