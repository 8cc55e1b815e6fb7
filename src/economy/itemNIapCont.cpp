/*
 * Moves the player into the shop and back. awake finds the cameras and the panel; open disables
 * the main camera, shows the panel, starts the coin routine and builds a preview of the current
 * skin; close enables the camera again, stops the routine and hides the panel. close has to follow
 * open, since the coin routine has no end of its own.
 */
#include "src/economy/itemNIapCont.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/economy/SkinShop.h"
#include "src/game/SceneAccess.h"

namespace game {

void itemNIapCont::awake() {
  if (eng::GameObject* cam = eng::find("MainCamera")) mainCam = cam->getComponent<eng::Camera>();
  if (eng::GameObject* cams = eng::find("Cams")) ovuiCam = cams->child("overUiCamera");
  if (eng::GameObject* top = eng::find("CanvasIap")) iap = top->child("iap");
}

void itemNIapCont::open() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  eng::GameObject* spot = ovuiCam ? ovuiCam->child("uiObjPosi") : nullptr;
  // Without a spot, uiobposi keeps its earlier value, which is zero at first.
  if (spot) uiobposi = spot->transform().position();
  if (mainCam) mainCam->setEnabled(false);
  if (iap) iap->setActive(true);
  // Stopping first keeps a repeated open from running two copies of the routine.
  stopRoutine("coinniap");
  startRoutine("coinniap", coinniap());
  const eng::GameObject* m = eng::findWithTag("marble");
  mbn = m ? m->name() : "";
  // The run's rider is named after its seat, not its skin: show the skin worn.
  if (!economy::skinSource(mbn)) mbn = economy::wornSkin();
  uiobj = economy::showPreview(mbn, uiobposi, eng::Quat(1, 0, 0, 0), ovuiCam ? &ovuiCam->transform() : nullptr);
  if (uiobj) {
    if (eng::GameObject* trail = uiobj->child("trail")) eng::destroy(trail);
    if (eng::GameObject* sparks = uiobj->child("ptc")) sparks->setActive(true);
  }
}

void itemNIapCont::close() {
  scene::playUiSound(&transform().root()->gameObject(), "bt2");
  if (mainCam) mainCam->setEnabled(true);
  stopRoutine("coinniap");
  if (iap) iap->setActive(false);
}

// Copies the text of "coinN" to the shop's counter each frame, so a change to the real counter
// shows there without any call between the two.
eng::Routine itemNIapCont::coinniap() {
  for (;;) {
    if (const auto shown = scene::textOf(eng::find("coinN"))) scene::setText(eng::find("coinN_iapCan"), *shown);
    co_await eng::waitNextFrame();
  }
}

void itemNIapCont::reflect(eng::TypeBuilder<itemNIapCont>& b) {
  b.field("mainCam", &itemNIapCont::mainCam)
      .field("ovuiCam", &itemNIapCont::ovuiCam)
      .field("iap", &itemNIapCont::iap)
      .field("mbn", &itemNIapCont::mbn)
      .field("uiobposi", &itemNIapCont::uiobposi)
      .field("uiobj", &itemNIapCont::uiobj)
      .method("open", &itemNIapCont::open)
      .method("close", &itemNIapCont::close)
      .method("coinniap", &itemNIapCont::coinniap);
}

}  // namespace game
