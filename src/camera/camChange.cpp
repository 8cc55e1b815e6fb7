#include "src/camera/camChange.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/camera/VcamAccess.h"
#include "src/game/PlayTimeScale.h"
#include "src/game/eventCon.h"

namespace game {
namespace {
constexpr const char* kStayLook = "evtCam_stayLook";
constexpr const char* kFollowCamera = "vcamfallow";

eng::GameObject* eventCamera(std::string_view name) {
  eng::GameObject* cams = eng::find("Cams");
  return cams ? cams->child(name) : nullptr;
}

eng::GameObject* stayLookCamera() { return eventCamera(kStayLook); }
}  // namespace

eng::Ref<camChange> camChange::instance_;

camChange* camChange::instance() {
  if (!instance_) instance_ = eng::findObjectOfType<camChange>();
  return instance_.get();
}

void camChange::awake() {
  if (instance_ && instance_.get() != this) {
    eng::destroy(&gameObject());
    return;
  }
  instance_ = this;
}

void camChange::onEnable() { vcMain = eng::find("vcamMain"); }

void camChange::onDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void camChange::update() {
  if (instance_.get() != this) return;
  // A build stops the return half way; its flag must not block every later return.
  if (drRtmc != 0 && !isRoutineRunning("rtMainCam")) drRtmc = 0;
  keepHomeFieldOfView();
}

// The home camera carries the stage's own field of view (the layout's, or the
// pad's zoom), so a return ends where the view was and not at an event
// camera's lens.
void camChange::keepHomeFieldOfView() {
  eng::VirtualCamera* home = camera::vcamOf(vcMain.get());
  eng::GameObject* main = camera::mainCameraObject();
  if (!home || home->enabled() || !main) return;
  const auto* brain = main->getComponent<eng::CameraBrain>();
  const auto* lens = main->getComponent<eng::Camera>();
  if (lens && (!brain || !brain->activeCamera())) home->fieldOfView = lens->fieldOfView;
}

eng::Routine camChange::rtMainCam() {
  drRtmc = 1;
  vcfallow = eng::findWithTag("evtCam");
  if (eventCon* ec = eventCon::instance()) {
    camera::place(vcMain.get(), ec->mainCampo, ec->mainCamQu);
    camera::place(camera::mainCameraObject(), ec->mainCampo, ec->mainCamQu);
  }
  camera::setVcamEnabled(vcMain.get(), true);
  if (vcfallow) vcfallow->setActive(false);
  // The stay-look camera stands in for the follow camera only until this return.
  if (eng::GameObject* stay = stayLookCamera()) stay->setActive(false);
  co_await eng::waitRealSeconds(kReturnSeconds);
  if (camera::vcamEnabled(vcMain.get())) camera::setVcamEnabled(vcMain.get(), false);
  resumePlayTimeScale();
  drRtmc = 0;
}

eng::Routine camChange::evtcTrg_stayLook() {
  // It waits inactive among the event cameras, so a build puts it away with them.
  eng::GameObject* stay = stayLookCamera();
  if (stay) stay->setActive(true);
  eng::VirtualCamera* look = camera::vcamOf(stay);
  if (look) look->setEnabled(true);
  if (eng::VirtualCamera* follow = camera::vcamOf(vcfallow.get()); follow && follow->enabled()) {
    if (look) {
      look->lookAt = follow->lookAt;
      // It stands where the follow camera was, so the view turns instead of jumping.
      stay->transform().setPosition(vcfallow->transform().position());
    }
    vcfallow->setActive(false);
  }
  if (camera::vcamEnabled(vcMain.get())) camera::setVcamEnabled(vcMain.get(), false);
  co_return;
}

eng::Routine camChange::vcamEvt() {
  camera::setVcamEnabled(vcMain.get(), true);
  // As many game seconds as the time scale: one second of real time.
  co_await eng::waitSeconds(eng::Time::timeScale());
  eng::Ref<eng::GameObject> intro = eng::findWithTag("vcamEvt");
  camera::setVcamEnabled(intro.get(), true);
  co_await eng::waitRealSeconds(3.0 * eng::Time::timeScale());
  camera::setVcamEnabled(vcMain.get(), false);
  camera::setVcamEnabled(intro.get(), false);
  if (vcMain && intro) vcMain->transform().setPosition(intro->transform().position());
}

void camChange::returnHomeUnlessReturning() {
  camChange* cc = instance();
  if (cc && cc->drRtmc == 0 && cc->isActiveAndEnabled()) cc->startRoutine("rtMainCam", cc->rtMainCam());
}

void camChange::followMarble(eng::GameObject& marble) {
  eventCon* ec = eventCon::instance();
  if (ec) {
    ec->fallowBall = true;
    ec->vcamAct = true;
  }
  camera::setVcamEnabled(eng::find("vcamMain"), true);
  eng::GameObject* follow = eventCamera(kFollowCamera);
  if (follow) follow->setActive(true);
  if (camChange* cc = instance()) cc->vcfallow = follow;
  marble.transform().setRotation({1, 0, 0, 0});
  if (eng::VirtualCamera* v = camera::vcamOf(follow)) camera::pointAt(*v, marble.transform());
  if (ec) ec->fallowBall = false;
}

void camChange::reflect(eng::TypeBuilder<camChange>& b) {
  b.singleton([] { return camChange::instance(); })
      .field("vcMain", &camChange::vcMain)
      .field("vcfallow", &camChange::vcfallow)
      .field("drRtmc", &camChange::drRtmc)
      .method("rtMainCam", &camChange::rtMainCam)
      .method("evtcTrg_stayLook", &camChange::evtcTrg_stayLook)
      .method("vcamEvt", &camChange::vcamEvt);
}

}  // namespace game
