#pragma once
// Switches another object on when its own object starts: the object named
// `targetN`, or the child `targetN` of the object `parentN` (how a stage opens
// the in-game lock panel, "inGaUi"/"lock").
#include <string>

#include "engine/core/Reflection.h"

namespace game {

class activator final : public eng::Component {
public:
  std::string parentN;
  std::string targetN;

  void start() override;

  static void reflect(eng::TypeBuilder<activator>& b);
};

}  // namespace game
