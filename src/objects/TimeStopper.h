#pragma once
// The pause overlay: while shown the game stands still (time scale 0) and the
// progress is saved; a press on it, Space or the back key closes it and play
// goes on at the controller's speed.
#include "engine/core/Reflection.h"

namespace game {

class TimeStopper final : public eng::Component {
public:
  void onEnable() override;
  void onDisable() override;
  void update() override;
  // Bound to the overlay's button: the close click, then the overlay hides.
  void clsTstp();

  static void reflect(eng::TypeBuilder<TimeStopper>& b);

private:
  // What the overlay found when it came up, so closing it leaves a game that
  // another panel froze still frozen.
  bool foundFrozen_ = false;
  bool foundZerot_ = false;
};

}  // namespace game
