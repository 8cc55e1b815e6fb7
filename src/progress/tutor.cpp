/*
 * Runs the tutorial as short routines that switch named child pages on and off. Enabling the panel
 * resets the pages and starts tutorr, which brings up the next button after a wait; each press
 * then goes through nextPage, which tells the current step by whether "drg" is active. tutorrr
 * shows the success sign, clears the stage and switches the panel's elements off, while tutbutton
 * skips ahead.
 */
#include "src/progress/tutor.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

// These are real seconds, so the pages advance even while game time is slowed or stopped.
constexpr double kHowToSeconds = 7;
constexpr double kDragHintSeconds = 3;
constexpr double kReleaseHintSeconds = 1;
constexpr double kSuccessSeconds = 2;
constexpr float kSkipBeforeEnd = 20;
const eng::Vec3 kTutorMarblePosition{0, 2, 0};

void enableVcam(eng::GameObject* obj, bool on) {
  if (!obj) return;
  if (auto* vcam = obj->getComponent<eng::VirtualCamera>()) vcam->setEnabled(on);
}

}  // namespace

eng::GameObject* tutor::page(std::string_view name) const { return gameObject().child(name); }

void tutor::show(std::string_view name, bool on) const {
  if (eng::GameObject* obj = page(name)) obj->setActive(on);
}

void tutor::resetPages() const {
  for (const char* name : {"tutor_nextbt", "drg", "tnd", "sagn"}) show(name, false);
  show("zio");
}

void tutor::onEnable() {
  resetPages();
  startRoutine("tutorr", tutorr());
}

eng::Routine tutor::tutorr() {
  show("howtp");
  show("rr_car_tutor");
  co_await eng::waitRealSeconds(kHowToSeconds);
  show("tutor_nextbt");
}

eng::Routine tutor::tutorr1() {
  show("zio", false);
  show("tutor_nextbt", false);
  show("drg");
  // The text is switched on by its own path because tutorrr turns elements off one by one, and
  // activating a parent does not bring back a child that is itself inactive.
  show("drg/Text");
  co_await eng::waitRealSeconds(kDragHintSeconds);
  show("tutor_nextbt");
}

eng::Routine tutor::tutorr2() {
  eng::GameObject* vcMain = eng::find("vcamMain");
  if (vcMain) {
    // vcamMain takes over the main camera's position and stays enabled until the end of the frame,
    // so the change to vcam1 starts from where the view stands.
    if (eng::GameObject* cam = marble::mainCameraObject()) vcMain->transform().setPosition(cam->transform().position());
    enableVcam(vcMain, true);
  }
  co_await eng::waitEndOfFrame();

  enableVcam(eng::find("vcam1"), true);
  // Looked up again, so that no raw pointer from before the wait is used.
  enableVcam(eng::find("vcamMain"), false);
  show("drg", false);
  show("tutor_nextbt", false);
  show("tnd");
  show("tnd/Text");
  co_await eng::waitRealSeconds(kReleaseHintSeconds);

  marble::spawn("marble", kTutorMarblePosition, transform().rotation(), marble::stageRoot(), true);
}

eng::Routine tutor::tutorrr() {
  show("sagn");
  co_await eng::waitRealSeconds(kSuccessSeconds);
  show("sagn", false);
  if (Gcont* gc = Gcont::instance()) gc->clear();
  for (eng::RectTransform* element : gameObject().getComponentsInChildren<eng::RectTransform>(true))
    element->gameObject().setActive(false);
}

void tutor::nextPage() {
  eng::GameObject* drag = page("drg");
  if (!drag || !drag->activeSelf()) {
    startRoutine("tutorr1", tutorr1());
    return;
  }
  const Gcont* gc = Gcont::instance();
  // Without a Gcont the press falls through to the plain page swap, as it does when projectRR is
  // set.
  if (gc && !gc->projectRR) {
    startRoutine("tutorr2", tutorr2());
    return;
  }
  // The ride has no marble to release: its last hint only swaps the page.
  show("drg", false);
  show("tutor_nextbt", false);
  show("tnd");
  show("tnd/Text");
}

void tutor::tutbutton() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  if (eng::GameObject* end = eng::find("rr_endCheck")) {
    const eng::Vec3 e = end->transform().position();
    // Rig and car get the same point so that they stay together: an end at z 300 puts both at z
    // 280, with x and y taken from the end.
    const eng::Vec3 beforeEnd{e.x, e.y, e.z - kSkipBeforeEnd};
    if (eng::GameObject* rig = eng::findWithTag("vcam_mode11")) rig->transform().setPosition(beforeEnd);
    if (eng::GameObject* car = eng::find("rr_Car")) car->transform().setPosition(beforeEnd);
    gameObject().setActive(false);
    return;
  }
  // A stage without a ride has no end to run to: skipping it counts as done.
  gameObject().setActive(false);
  if (Gcont* gc = Gcont::instance()) gc->clear();
}

void tutor::reflect(eng::TypeBuilder<tutor>& b) {
  b.method("tutorr", &tutor::tutorr)
      .method("tutorr1", &tutor::tutorr1)
      .method("tutorr2", &tutor::tutorr2)
      .method("tutorrr", &tutor::tutorrr)
      .method("nextPage", &tutor::nextPage)
      .method("tutbutton", &tutor::tutbutton);
}

}  // namespace game
