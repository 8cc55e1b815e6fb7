#pragma once
// A trigger in the run's course that drops an electric wall where it stands
// when the marble passes, then goes.
#include "engine/core/Reflection.h"

namespace game {

class rr_elecWallLoader final : public eng::Component {
public:
  static constexpr const char* kWall = "rr_elecWall";

  void onTriggerEnter(eng::Collider& other) override;

  static void reflect(eng::TypeBuilder<rr_elecWallLoader>& b);
};

}  // namespace game
