/*
 * Handles a press on a service button by making sure the player is signed in, then sending scores
 * and opening a service screen. press() goes straight to reportAndOpen() when a session exists;
 * otherwise the sign-in callback does so after success. A failed sign-in changes only the status
 * text and the waiting flag.
 */
#include "src/services/_button_leaderBoardNLogin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/platform/GamesService.h"
#include "src/game/SceneAccess.h"

namespace game {

void _button_leaderBoardNLogin::onMouseUp() { press(); }

void _button_leaderBoardNLogin::press() {
  if (eng::GameObject* canvas = eng::find("Canvas")) scene::playUiSound(canvas, "bt1");
  if (eng::GamesService::isAuthenticated()) {
    reportAndOpen();
    return;
  }
  mWaitingForAuth = true;
  mStatusText = "Authenticating...";
  eng::Ref<_button_leaderBoardNLogin> self(this);
  // The answer can come after the button is destroyed, hence the checked reference.
  eng::GamesService::authenticate([self](bool success) {
    if (!self) return;
    self->mWaitingForAuth = false;
    self->mStatusText = success ? "Successfully authenticated" : "Authentication failed.";
    if (success) self->reportAndOpen();
  });
}

// Both scores are handed over before a screen opens. They go by name to the bestGpgs_sky component
// on the "Gcont" object, and this object's own name then picks the screen.
void _button_leaderBoardNLogin::reportAndOpen() {
  eng::GameObject* reporter = eng::find("Gcont");
  scene::call(reporter, "bestGpgs_sky", "reggpgs", nlohmann::json::array({"bscore"}));
  scene::call(reporter, "bestGpgs_sky", "reggpgs", nlohmann::json::array({"ttscore"}));
  if (gameObject().name() == "leaderboard") {
    eng::GamesService::showLeaderboardUI();
  } else {
    eng::GamesService::showAchievementsUI();
  }
}

void _button_leaderBoardNLogin::reflect(eng::TypeBuilder<_button_leaderBoardNLogin>& b) {
  b.field("mStatusText", &_button_leaderBoardNLogin::mStatusText)
      .field("mWaitingForAuth", &_button_leaderBoardNLogin::mWaitingForAuth)
      .method("press", &_button_leaderBoardNLogin::press);
}

}  // namespace game
