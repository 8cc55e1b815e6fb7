#pragma once
// The failure panel's restart button: rebuilds the stage just played, or one
// step down the zone's ladder.
#include "engine/core/Reflection.h"

namespace game {

class reStart final : public eng::Component {
public:
  void restart();

  static void reflect(eng::TypeBuilder<reStart>& b);
};

}  // namespace game
