#pragma once
// Talks to the games service from the controller's object: signs in (by
// itself on a first launch), reports the three leaderboard scores, unlocks
// the block-breaking achievements and pays each one's coins once the service
// confirms it, and signs out after a confirmation.
#include <string>

#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class bestGpgs_sky final : public eng::Component {
public:
  std::string mStatusText = "Ready.";
  bool mWaitingForAuth = false;
  eng::Ref<eng::GameObject> mainCam;
  eng::Ref<eng::Component> lick;
  int gn = 0;

  void awake() override;
  void start() override;

  void lgn();
  void logout();
  void gpout();
  void hof();
  void reggpgs(std::string name);
  void achiever(std::string ach);

  static void reflect(eng::TypeBuilder<bestGpgs_sky>& b);

private:
  // Signs in; `then` runs after a successful answer.
  void signIn(std::function<void()> then);
  void payAchievement(int index);
};

}  // namespace game
