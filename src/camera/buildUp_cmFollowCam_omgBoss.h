#pragma once
// The omega stage's follow camera: it takes up the marble (again after a
// marble change or a continue), aims at it once and then only follows.
#include "engine/core/Reflection.h"

namespace game {

class buildUp_cmFollowCam_omgBoss final : public eng::Component {
public:
  void start() override;

  eng::Routine camSet();

  static void reflect(eng::TypeBuilder<buildUp_cmFollowCam_omgBoss>& b);
};

}  // namespace game
