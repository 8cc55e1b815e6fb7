#pragma once
// The title button that reloads the game in the other profile: the cylinder
// run or the launcher arenas. Its label names the profile it leads to.
#include "engine/core/Reflection.h"

namespace game {

class profileSwitch final : public eng::Component {
public:
  static constexpr const char* kToArenaKey = "^title_toArena";
  static constexpr const char* kToRunKey = "^title_toRun";

  void start() override;
  void switchProfile();

  static void reflect(eng::TypeBuilder<profileSwitch>& b);
};

}  // namespace game
