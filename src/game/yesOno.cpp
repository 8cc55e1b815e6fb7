/*
 * Handles a press on a panel button: messageOx lets answer judge the button first, then hides the
 * panel whatever the outcome.
 */
#include "src/game/yesOno.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/game/SceneAccess.h"
#include "src/game/aySure.h"

namespace game {

void yesOno::answer(eng::GameObject& button) {
  scene::playUiSound(&button.transform().root()->gameObject(), "bt1");
  if (button.name() != aySure::kYesName) return;
  eng::Transform* parent = button.transform().parent();
  if (!parent) return;
  // The question is recognised by its exact text, so kSignOutText and the panel's wording must
  // change together.
  if (scene::textOf(&parent->gameObject()) == kSignOutText)
    scene::call(eng::find("Gcont"), "bestGpgs_sky", "gpout");
}

void yesOno::closePanel() {
  if (eng::GameObject* panel = eng::find(kPanelName)) panel->setActive(false);
}

void yesOno::messageOx() {
  answer(gameObject());
  closePanel();
}

void yesOno::reflect(eng::TypeBuilder<yesOno>& b) { b.method("messageOx", &yesOno::messageOx); }

}  // namespace game
