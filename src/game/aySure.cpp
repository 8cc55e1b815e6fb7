#include "src/game/aySure.h"

#include <malloc.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/game/reStart.h"
#include "src/game/yesOno.h"

namespace game {
namespace {

// Abandoning an attempt forfeits the coins it collected.
void takeAttemptCoinsBack(Gcont& gc, eventCon& ec) {
  if (gc.imsicoinn <= 0) return;
  // Coins spent during the attempt must not drive the balance below zero.
  ec.coinN = std::max(0, ec.coinN - gc.imsicoinn);
  eng::playerPrefs().setInt(prefs::kCoinNb, ec.coinN);
  gc.getgemN = std::max<long long>(0, gc.getgemN - gc.imsicoinn);
  scene::setText(eng::find("coinN"), std::to_string(ec.coinN));
  gc.imsicoinn = 0;
}

// The failure panel's restart button may sit on the panel or inside it.
reStart* failureRestart() {
  eng::GameObject* retry = eng::find("inGaUi/retry");
  if (!retry) return nullptr;
  if (auto* own = retry->getComponent<reStart>()) return own;
  return retry->getComponentInChildren<reStart>(true);
}

void closeTutorial() {
  eng::GameObject* tutor = eng::find("tutor");
  if (!tutor) return;
  for (eng::Transform* child : std::vector<eng::Transform*>(tutor->transform().children()))
    if (child->gameObject().getComponent<eng::RectTransform>()) child->gameObject().setActive(false);
}

}  // namespace

void aySure::awake() { gcont = eng::find("Gcont"); }

bool aySure::isYes() const { return gameObject().name() == kYesName; }

void aySure::onEnable() {
  if (isYes()) startRoutine("opened", opened());
}

eng::Routine aySure::opened() {
  co_await eng::waitEndOfFrame();
  eventCon* ec = eventCon::instance();
  Gcont* gc = Gcont::instance();
  if (ec && eng::Time::timeScale() == 0) ec->zerot = true;
  eng::Time::setTimeScale(0);
  if (ec && !(gc && gc->con_mode == -1)) ec->DTsave1();
  if (eng::GameObject* arrow = eng::find("backArrow")) {
    arrow->setActive(false);
    hiddenArrow_ = arrow;
  }
  if (gc && gc->imsicoinn > 0 && !eng::find("title")) {
    if (eng::GameObject* warning = eng::find("aySure/nocoin")) warning->setActive(true);
  }
  // Hand the heap pages the last stage left free back to the system.
  malloc_trim(0);
}

void aySure::onDisable() {
  // The scene is going away: nothing to hand back.
  if (gameObject().dying()) return;
  Gcont* gc = Gcont::instance();
  if (isYes() && gc && gc->con_mode != 0 && gc->isActiveAndEnabled()) gc->startRoutine("arrowAct", gc->arrowAct());
  if (hiddenArrow_) {
    hiddenArrow_->setActive(true);
    hiddenArrow_.reset();
  }
  if (eventCon* ec = eventCon::instance()) ec->zerot = false;
}

void aySure::aysr() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  Gcont* gc = Gcont::instance();
  eventCon* ec = eventCon::instance();
  if (isYes()) {
    if (eng::find("title")) {
      if (gc) gc->quit();
      return;
    }
    if (gc && gc->con_mode != 0) {
      if (ec) takeAttemptCoinsBack(*gc, *ec);
      scene::setActive("nocoin", false);
      if (reStart* restart = failureRestart()) restart->restart();
      eng::Time::setTimeScale(gc->tScale);
      // The rebuild closes the panel; should none happen, closing it here
      // keeps the game from running on under an open question.
    } else if (gc) {
      closeTutorial();
      gc->clear();
    }
  } else if (gc && !(ec && ec->zerot)) {
    eng::Time::setTimeScale(gc->tScale);
  }
  scene::setActive("aySure", false);
}

void aySure::messageOx() {
  yesOno::answer(gameObject());
  if (Gcont* gc = Gcont::instance()) eng::Time::setTimeScale(gc->tScale);
  yesOno::closePanel();
}

void aySure::reflect(eng::TypeBuilder<aySure>& b) {
  b.field("gcont", &aySure::gcont).method("aysr", &aySure::aysr).method("messageOx", &aySure::messageOx);
}

}  // namespace game
