/*
 * Keeps the player's session with the games service and passes scores and achievements to it.
 * lgn() and hof() share signIn(), which runs their follow-up only after success. Scores go out
 * through reggpgs(), chosen by a short name. achiever() sends an unlock and, on confirmation,
 * payAchievement() moves the stored ladder index on and pays the coins. That index is the same
 * preference Gcont::achieverr reads to choose the next step.
 */
#include "src/services/bestGpgs_sky.h"

#include "engine/core/Calendar.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/GamesService.h"
#include "src/economy/Payment.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"
#include "src/services/GamesAccount.h"

namespace game {
namespace {
constexpr const char* kNoServiceMarker = "ngpgs";
constexpr const char* kSignInButton = "CanvasTop/settingBox/ggplayAlog";
constexpr const char* kRewardEffect = "particleExplosion_gemGoodsEft";
constexpr const char* kAuthenticating = "Authenticating...";
constexpr const char* kAuthenticated = "Successfully authenticated";
constexpr const char* kAuthFailed = "Authentication failed.";
constexpr int kFullProgress = 100;

// Does nothing when the panel is not in the scene.
void showNotice(const char* panelPath, const char* key) {
  eng::GameObject* panel = eng::find(panelPath);
  if (!panel) return;
  // In front of the panel it was asked from: the sign-out question comes from the settings.
  panel->transform().setAsLastSibling();
  panel->setActive(true);
  scene::setTextKey(panel->child("messageText"), key);
}
}  // namespace

void bestGpgs_sky::awake() {
  // An object with the marker name in the scene keeps the service from being activated; reggpgs()
  // tests for the same object.
  if (!eng::find(kNoServiceMarker)) eng::GamesService::activate(true);
}

void bestGpgs_sky::start() {
  const eventCon* ec = eventCon::instance();
  // Signs in unasked only while the play count is 1 or less, and not at all without an eventCon.
  if (ec && ec->gameCount <= 1) lgn();
  mainCam = eng::find("MainCamera");
  // The settings panel is closed at start, so the button is reached through it.
  if (eng::GameObject* button = eng::find(kSignInButton)) lick = scene::componentOf(button, "camEft");
}

// The answer arrives later, so the callback owns a moved copy of then and first checks that the
// component still exists. The flag is cleared on failure too, which lets the player try again.
void bestGpgs_sky::signIn(std::function<void()> then) {
  mWaitingForAuth = true;
  mStatusText = kAuthenticating;
  eng::Ref<bestGpgs_sky> self(this);
  eng::GamesService::authenticate([self, then = std::move(then)](bool success) {
    if (!self) return;
    self->mWaitingForAuth = false;
    self->mStatusText = success ? kAuthenticated : kAuthFailed;
    if (success) then();
  });
}

void bestGpgs_sky::lgn() {
  if (eng::GamesService::isAuthenticated() || mWaitingForAuth) return;
  eng::Ref<bestGpgs_sky> self(this);
  // self needs no check inside this lambda: signIn() calls it only after finding the component
  // alive. The same holds in hof().
  signIn([self] { scene::call(self->lick.get(), "gplick"); });
}

// Only asks the question; the actual sign-out is in gpout().
void bestGpgs_sky::logout() { showNotice("CanvasTop/message_ox", "^signOutGpgs"); }

void bestGpgs_sky::gpout() {
  eng::GamesService::signOut();
  scene::call(lick.get(), "gpso");
}

// Goes through signIn() even with a session open; only a sign-in still under way stops it.
void bestGpgs_sky::hof() {
  if (mWaitingForAuth) return;
  eng::Ref<bestGpgs_sky> self(this);
  signIn([self] {
    self->reggpgs("holeoffame");
    scene::call(self->lick.get(), "gplick");
  });
}

// Unknown names are ignored. Without a session the ordinary scores are skipped silently, while the
// hall of fame, which the player asked for, shows a notice.
void bestGpgs_sky::reggpgs(std::string name) {
  if (eng::find(kNoServiceMarker)) return;
  if (!eng::GamesService::isAuthenticated()) {
    if (name == "holeoffame") showNotice("CanvasTop/message", "^hofame");
    return;
  }
  const eventCon* ec = eventCon::instance();
  if (name == "bscore") {
    // The best score is sent only while eventCon's bscr flag is set; the total below has no such
    // condition.
    if (ec && ec->bscr) eng::GamesService::reportScore(ec->Bscore, account::kBestScoreBoard, {});
  } else if (name == "ttscore") {
    if (ec) eng::GamesService::reportScore(ec->totalScore, account::kTotalScoreBoard, {});
  } else if (name == "holeoffame") {
    // Year 2030, month 3, day 5 at hour 14 gives 2030030514, so a later hour always ranks as a
    // larger number.
    const auto value = account::hallOfFameValue(eng::Calendar::today(), eng::Calendar::currentHour());
    eng::GamesService::reportScore(value, account::kHallOfFameBoard, {});
  }
}

void bestGpgs_sky::achiever(std::string ach) {
  if (!eng::GamesService::isAuthenticated()) return;
  const account::Achievement* achievement = account::achievementNamed(ach);
  if (!achievement) return;
  // The index is read when the request is made and carried to the answer, where payAchievement()
  // compares it with the stored one.
  const int achN = eng::playerPrefs().getInt(prefs::kAchievN);
  eng::Ref<bestGpgs_sky> self(this);
  eng::GamesService::reportProgress(achievement->id, kFullProgress, [self, achN](bool success) {
    if (self && success) self->payAchievement(achN);
  });
}

void bestGpgs_sky::payAchievement(int index) {
  // A second confirmation of the same unlock finds the ladder already moved on.
  if (eng::playerPrefs().getInt(prefs::kAchievN) != index) return;
  if (index < 0 || index >= static_cast<int>(account::kAchievements.size())) return;
  // The index moves on before the coins are paid, so another answer carrying the old index is
  // turned away above. For index 0 the preference becomes 1 and 5 coins are granted.
  eng::playerPrefs().setInt(prefs::kAchievN, index + 1);
  gn = account::kAchievements[static_cast<size_t>(index)].coins;
  economy::grantCoins(gn);
  if (eventCon* ec = eventCon::instance()) ec->startRoutine("upCoin", nlohmann::json::array({gn}));
  // The effect appears at the first of these two objects that exists; with neither, the coins are
  // still paid but no effect is shown.
  eng::GameObject* at = eng::find("objitemui");
  if (!at) at = eng::find("itemObInstPo");
  if (at) {
    const eng::Quat rotation = mainCam ? mainCam->transform().rotation() : eng::Quat{1, 0, 0, 0};
    marble::spawn(kRewardEffect, at->transform().position(), rotation, marble::stageRoot());
  }
}

void bestGpgs_sky::reflect(eng::TypeBuilder<bestGpgs_sky>& b) {
  b.field("mStatusText", &bestGpgs_sky::mStatusText)
      .field("mWaitingForAuth", &bestGpgs_sky::mWaitingForAuth)
      .field("mainCam", &bestGpgs_sky::mainCam)
      .field("lick", &bestGpgs_sky::lick)
      .field("gn", &bestGpgs_sky::gn)
      .method("lgn", &bestGpgs_sky::lgn)
      .method("logout", &bestGpgs_sky::logout)
      .method("gpout", &bestGpgs_sky::gpout)
      .method("hof", &bestGpgs_sky::hof)
      .method("reggpgs", &bestGpgs_sky::reggpgs)
      .method("achiever", &bestGpgs_sky::achiever);
}

}  // namespace game
