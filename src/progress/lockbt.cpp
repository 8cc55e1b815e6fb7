/*
 * Enabling the button freezes play, blocks touches and puts the current stage's price on display;
 * a press tries to pay it. A failed payment leaves the game frozen and brings up the panel's
 * "qimg". A successful one starts lopen, which stores the opened stage, restores play speed, swaps
 * the padlock picture and finally hides the panel. lopCoinN carries the price from onEnable to
 * lbt, so the amount charged is the amount displayed.
 */
#include "src/progress/lockbt.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "src/economy/Payment.h"
#include "src/game/PlayTimeScale.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/progress/LockPrice.h"
#include "src/ui/touchBl.h"

namespace game {
namespace {

void setShown(eng::GameObject* go, bool on) {
  if (go) go->setActive(on);
}

eng::GameObject* lockPanel() { return eng::find("inGaUi/lock"); }

}  // namespace

void lockbt::setPadlock(const eng::Ref<eng::Sprite>& sprite) {
  if (auto* img = gameObject().getComponent<eng::Image>()) img->sprite = sprite;
}

void lockbt::onEnable() {
  eng::Time::setTimeScale(0);
  setShown(mainCameraTouchBlocker(), true);
  if (!eng::find("coImage")) {
    setPadlock(lcloseimg);
    setShown(gameObject().child("coImage"), true);
  }
  const eventCon* ec = eventCon::instance();
  // The current lopCoinN goes in as the last argument and is replaced by the result; without an
  // eventCon it stays as it was and is still displayed.
  if (ec) lopCoinN = lockPrice(ec->stgn, eng::playerPrefs().getInt(prefs::kAvailTtcoiN), lopCoinN);
  scene::setText(eng::find("coinum"), std::to_string(lopCoinN));
}

void lockbt::onDisable() { setShown(mainCameraTouchBlocker(), false); }

void lockbt::lbt() {
  eng::GameObject* root = &transform().root()->gameObject();
  scene::playUiSound(root, "bt1");
  if (auto* anim = gameObject().getComponentInParent<eng::Animator>()) anim->setTrigger("lck");
  if (!economy::pay(lopCoinN, root, gameObject().child("nenghCoin"))) {
    if (!eng::find("qimg"))
      if (eng::GameObject* panel = lockPanel()) setShown(panel->child("qimg"), true);
    return;
  }
  startRoutine("lopen", lopen());
}

eng::Routine lockbt::lopen() {
  eng::SettingsStore& st = eng::playerPrefs();
  // Both settings are written before the first wait, so they are already stored if the panel goes
  // away while the opening plays.
  if (const eventCon* ec = eventCon::instance()) st.setInt(prefs::kLockopen, ec->stgn);
  st.setInt(prefs::kAvailTtcoiN, 0);
  setShown(mainCameraTouchBlocker(), false);
  resumePlayTimeScale();
  co_await eng::waitRealSeconds(kOpenDelay);
  setPadlock(lopenimg);
  scene::playUiSound(&transform().root()->gameObject(), "bt4");
  setShown(gameObject().child("coImage"), false);
  co_await eng::waitRealSeconds(kCloseDelay);
  setShown(lockPanel(), false);
}

void lockbt::reflect(eng::TypeBuilder<lockbt>& b) {
  b.field("lopCoinN", &lockbt::lopCoinN)
      .field("lopenimg", &lockbt::lopenimg)
      .field("lcloseimg", &lockbt::lcloseimg)
      .method("lbt", &lockbt::lbt)
      .method("lopen", &lockbt::lopen);
}

}  // namespace game
