#pragma once
// Runs the game at `tscl` for as long as its object exists (a slow-motion
// stretch of a stage); when the object goes, play is back at the controller's
// speed.
#include "engine/core/Reflection.h"

namespace game {

class tChanger final : public eng::Component {
public:
  float tscl = 1;

  void start() override;
  void onDestroy() override;

  static void reflect(eng::TypeBuilder<tChanger>& b);
};

}  // namespace game
