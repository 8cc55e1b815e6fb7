/*
 * Shows the camera's blocker while this component is enabled and hides it afterwards. The blocker
 * is looked up each time and skipped if absent.
 */
#include "src/ui/touchBl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "src/game/PlayTimeScale.h"

namespace game {

eng::GameObject* mainCameraTouchBlocker() {
  eng::GameObject* cam = eng::findWithTag("MainCamera");
  return cam ? cam->child("touchBl") : nullptr;
}

void touchBl::onEnable() {
  if (timeStop) eng::Time::setTimeScale(0);
  if (eng::GameObject* b = mainCameraTouchBlocker()) b->setActive(true);
}

void touchBl::onDisable() {
  if (eng::GameObject* b = mainCameraTouchBlocker()) b->setActive(false);
  // Compared whatever timeStop says, so a scale changed elsewhere is put back as well.
  if (eng::Time::timeScale() != playTimeScale()) resumePlayTimeScale();
}

void touchBl::reflect(eng::TypeBuilder<touchBl>& b) { b.field("timeStop", &touchBl::timeStop); }

}  // namespace game
