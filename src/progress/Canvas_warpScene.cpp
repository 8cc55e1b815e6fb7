/*
 * Looks up the main canvas and both cameras once in awake, then runs one shared hand-over on
 * enable and on disable, where only the raycast flag differs. An object that was not found just
 * drops its part of the hand-over.
 */
#include "src/progress/Canvas_warpScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

void Canvas_warpScene::awake() {
  cvs = eng::find("Canvas");
  cam = eng::find("MainCamera");
  vcam = eng::find("vcamMain");
}

void Canvas_warpScene::handOver(bool mainBlocks) {
  if (auto* group = cvs ? cvs->getComponent<eng::CanvasGroup>() : nullptr) group->blocksRaycasts = mainBlocks;
  // Done in both directions, so the virtual camera takes the main camera's current position on
  // closing as well as on opening.
  if (vcam && cam) vcam->transform().setPosition(cam->transform().position());
}

void Canvas_warpScene::onEnable() { handOver(false); }

void Canvas_warpScene::onDisable() { handOver(true); }

void Canvas_warpScene::reflect(eng::TypeBuilder<Canvas_warpScene>& b) {
  b.field("cvs", &Canvas_warpScene::cvs).field("cam", &Canvas_warpScene::cam).field("vcam", &Canvas_warpScene::vcam);
}

}  // namespace game
