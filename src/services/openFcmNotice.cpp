/*
 * Plays the "bt1" interface sound from the root object, then activates the notice panel if the
 * scene has it.
 */
#include "src/services/openFcmNotice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/game/SceneAccess.h"

namespace game {

void openFcmNotice::openTg() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  if (eng::GameObject* notice = eng::find("CanvasTop/fcmNotice")) notice->setActive(true);
}

}  // namespace game
