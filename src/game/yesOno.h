#pragma once
// The buttons of the generic yes/no message panel "message_ox" where it is
// not opened over play: they answer without touching the time scale.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class yesOno final : public eng::Component {
public:
  static constexpr const char* kPanelName = "message_ox";
  // The sign-out question as the panel's text shows it.
  static constexpr const char* kSignOutText = "Sign out?! \n Are you sure?";

  void messageOx();

  // The click, and the games-service sign-out when `button` is the panel's
  // "ye" under the sign-out question.
  static void answer(eng::GameObject& button);
  static void closePanel();

  static void reflect(eng::TypeBuilder<yesOno>& b);
};

}  // namespace game
