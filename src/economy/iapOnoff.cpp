/*
 * Switches the scene between its normal drawing and the shop's while this object is enabled. awake
 * collects the canvas, camera and backdrop once, and onEnable and onDisable set them in opposite
 * directions, skipping whatever was not found. Enabling also clears leftover marks and previews,
 * refreshes the owned list and starts the fade.
 */
#include "src/economy/iapOnoff.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/economy/SkinShop.h"

namespace game {

void iapOnoff::awake() {
  if (eng::GameObject* c = eng::find("Canvas")) cvs = c->getComponent<eng::Canvas>();
  if (eng::GameObject* cams = eng::find("Cams")) overuicam = cams->child("overUiCamera");
  if (eng::GameObject* group = eng::find("CanvasIapGroup")) {
    iapBack = group->child("CanvasIapBack");
    canG = group->getComponent<eng::CanvasGroup>();
  }
}

void iapOnoff::onEnable() {
  if (cvs) cvs->renderMode = eng::CanvasRenderMode::Camera;
  if (overuicam) overuicam->setActive(true);
  if (iapBack) iapBack->setActive(true);
  for (eng::GameObject* okk = eng::find("okk"); okk; okk = eng::find("okk")) okk->setActive(false);
  if (eng::GameObject* old = eng::find(economy::kPreviewName)) eng::destroy(old);
  // Ownership may have changed since the shop was last open (a reset erases it).
  economy::offerOwnedSkins();
  startRoutine("fadeIn", fadeIn());
}

void iapOnoff::onDisable() {
  if (cvs) cvs->renderMode = eng::CanvasRenderMode::Overlay;
  if (overuicam) overuicam->setActive(false);
  if (iapBack) iapBack->setActive(false);
  if (eng::GameObject* block = gameObject().child("uiballBlock"); block && block->activeSelf()) block->setActive(false);
}

// With a step of 0.1 the alpha reaches 1 in ten frames, so the length depends on the frame rate,
// not on time. canG is tested again after each wait because the group may be gone by then.
eng::Routine iapOnoff::fadeIn() {
  if (!canG) co_return;
  canG->alpha = 0;
  while (canG && canG->alpha < 1) {
    canG->alpha = std::min(1.0f, canG->alpha + kFadeStep);
    co_await eng::waitNextFrame();
  }
  if (canG) canG->alpha = 1;
}

void iapOnoff::reflect(eng::TypeBuilder<iapOnoff>& b) {
  b.field("cvs", &iapOnoff::cvs)
      .field("overuicam", &iapOnoff::overuicam)
      .field("iapBack", &iapOnoff::iapBack)
      .field("canG", &iapOnoff::canG)
      .method("fadeIn", &iapOnoff::fadeIn);
}

}  // namespace game
