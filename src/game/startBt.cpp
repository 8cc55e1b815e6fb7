/*
 * Turns a press of the start button into a running attempt by switching scene objects found by
 * name: the touch pad, the marble, the title and the in-game interface. sttbt does this in a
 * single pass and skips the objects it looks up itself when they are absent. The number of tries
 * is kept on Gcont and the play counts on eventCon, so both are raised here when those exist.
 * sttbt_ifnt leaves the scene alone and only passes 999 to Gcont::rxml.
 */
#include "src/game/startBt.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/marble/MarblesLeft.h"

namespace game {
namespace {
constexpr float kRunStartSpeed = 6;

// Does nothing when the object is absent or has no Animator.
void stopAttention(std::string_view name) {
  eng::GameObject* obj = eng::find(name);
  auto* anim = obj ? obj->getComponent<eng::Animator>() : nullptr;
  if (!anim) return;
  anim->setTrigger("exit");
  anim->rebind();
  anim->setEnabled(false);
}
}  // namespace

void startBt::awake() {
  cvs = eng::find("Canvas");
  mainCam = eng::find("MainCamera");
  vcMain = eng::find("vcamMain");
}

void startBt::sttbt() {
  Gcont* gc = Gcont::instance();
  eventCon* ec = eventCon::instance();
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  if (gc) ++gc->tryN;
  if (auto* anim = gameObject().getComponent<eng::Animator>(); anim && anim->enabled()) anim->setEnabled(false);

  eng::GameObject* pad = eng::find("camTouchCon");
  scene::setField(pad, "camTouchCon", "rrCarSpd", kRunStartSpeed);
  if (eng::GameObject* marble = eng::findWithTag("marble")) {
    if (auto* source = marble->getComponent<eng::AudioSource>()) source->setEnabled(true);
    if (eng::GameObject* trail = marble->child("trail")) trail->setActive(true);
  }
  scene::setField(pad, "camTouchCon", "conOk", true);
  if (ec) scene::call(ec, "camChan");
  scene::setField(eng::find("Credit"), "buttonUrl", "ni", 0);
  stopAttention("itemIapBt");
  stopAttention("warpLvBt");
  if (gc) gc->smUisX();
  if (eng::GameObject* iap = eng::find("iap")) iap->setActive(false);

  if (eng::GameObject* ui = eng::find("Canvas/inGaUi")) {
    ui->setActive(true);
    // The count still shows the last attempt's until this stage's first shot otherwise.
    if (gc) marble::showMarblesLeft(ui->child("mbRmi"), gc->con_mbNum);
  }
  if (eng::GameObject* title = eng::find("title")) title->setActive(false);
  // restePpf::rsetpps also writes stage number 0, so a start made while that value stands brings
  // the tutorial up again.
  if (ec && ec->stgn == 0) {
    if (eng::GameObject* tutor = eng::find("inGaUi/tutor")) tutor->setActive(true);
  }
  if (ec) {
    // titleEvt::onEnable tests playCount: once it is above zero, a returning title hides the
    // in-game interface.
    ++ec->playCount;
    ++ec->playTotalCount;
  }
}

void startBt::sttbt_ifnt() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  if (Gcont* gc = Gcont::instance()) gc->rxml(999);
}

void startBt::reflect(eng::TypeBuilder<startBt>& b) {
  b.field("cvs", &startBt::cvs)
      .field("mainCam", &startBt::mainCam)
      .field("vcMain", &startBt::vcMain)
      .method("sttbt", &startBt::sttbt)
      .method("sttbt_ifnt", &startBt::sttbt_ifnt);
}

}  // namespace game
