#include "src/game/restePpf.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {
namespace {

void click(const eng::Component& button) { scene::playUiSound(&button.transform().root()->gameObject(), "bt1"); }

eng::Routine reloadActiveScene(double delay) {
  co_await eng::waitRealSeconds(delay);
  eng::SceneManager::load(eng::SceneManager::activeName());
}

}  // namespace

void restePpf::resetKey() const {
  eng::SettingsStore& st = eng::playerPrefs();
  if (intt)
    st.setInt(tgPpf, 0);
  else if (floatt)
    st.setFloat(tgPpf, 0.f);
  else if (stringg)
    st.setString(tgPpf, "");
  else
    eng::log::error("reset button '{}': key '{}' has no type (intt, floatt or stringg)", gameObject().name(), tgPpf);
}

// The offset leaves the stage number it was added to; the stage on screen
// stays, the lowered number counts from the next restart.
void restePpf::dropDifficulty() const {
  Gcont* gc = Gcont::instance();
  if (!gc) return;
  if (auto stage = eng::parseInt(gc->newstg)) {
    // A stage below zero does not exist in any zone.
    gc->newstg = std::to_string(std::max(0, *stage - gc->difficulty));
  } else {
    eng::log::error("difficulty reset: stage '{}' of '{}' is not a number; it stays", gc->newstg, gc->tsn);
  }
  gc->difficulty = 0;
  scene::setText(eng::find("Lv/n"), "0");
  eventCon* ec = eventCon::instance();
  gc->rxml(ec ? ec->stgn : 0);
}

void restePpf::resetPlayerPf() {
  click(*this);
  if (allPpf)
    eng::playerPrefs().deleteAll();
  else if (!tgPpf.empty())
    resetKey();

  if (tgPpf == kDifficultyKey) {
    dropDifficulty();
    return;
  }
  if (resetCompTxt) scene::setTextKey(resetCompTxt.get(), kResetCompKey);
  if (tgClose) tgClose->setActive(false);
}

void restePpf::rsetpps() {
  click(*this);
  if (eventCon* ec = eventCon::instance()) {
    ec->stgn = 0;
    ec->stgnImsi = 0;
    ec->stgnTop = 0;
    ec->gameCount = 0;
    ec->playTotalCount = 0;
    ec->totalScore = 0;
    ec->zoneN = 0;
  }
  if (Gcont* gc = Gcont::instance()) gc->tsn = "0-0";
  eng::playerPrefs().deleteAll();
}

void restePpf::resetpp() {
  click(*this);
  eng::playerPrefs().deleteAll();
  // The store object outlives the settings box, so closing the box within
  // the delay cannot cancel the reload and leave old counters to be saved back.
  eng::Component* owner = eventCon::instance();
  if (!owner || !owner->isActiveAndEnabled()) owner = this;
  owner->startRoutine("resetpp", reloadActiveScene(kReloadDelay));
}

void restePpf::reflect(eng::TypeBuilder<restePpf>& b) {
  b.field("allPpf", &restePpf::allPpf)
      .field("tgPpf", &restePpf::tgPpf)
      .field("intt", &restePpf::intt)
      .field("floatt", &restePpf::floatt)
      .field("stringg", &restePpf::stringg)
      .field("resetCompTxt", &restePpf::resetCompTxt)
      .field("tgClose", &restePpf::tgClose)
      .method("resetPlayerPf", &restePpf::resetPlayerPf)
      .method("rsetpps", &restePpf::rsetpps)
      .method("resetpp", &restePpf::resetpp);
}

}  // namespace game
