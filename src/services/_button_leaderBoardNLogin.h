#pragma once
// A 3D service button: reports the scores and opens the leaderboards (the
// button "leaderboard") or the achievements (any other), signing in first
// when needed.
#include <string>

#include "engine/core/Reflection.h"

namespace game {

class _button_leaderBoardNLogin final : public eng::Component {
public:
  std::string mStatusText = "Ready.";
  bool mWaitingForAuth = false;

  void onMouseUp() override;
  void press();

  static void reflect(eng::TypeBuilder<_button_leaderBoardNLogin>& b);

private:
  void reportAndOpen();
};

}  // namespace game
