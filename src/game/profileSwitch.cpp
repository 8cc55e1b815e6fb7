/*
 * Labels the button with the profile it leads to, and on a press saves the progress before
 * GameScenes switches.
 */
#include "src/game/profileSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/GameScenes.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"

namespace game {

void profileSwitch::start() {
  const Gcont* gc = Gcont::instance();
  // Without a Gcont the label offers the run.
  const bool inRun = gc && gc->projectRR;
  // The key goes to each child, so the label needs no particular name.
  for (eng::Transform* child : transform().children())
    scene::setTextKey(&child->gameObject(), inRun ? kToArenaKey : kToRunKey);
}

void profileSwitch::switchProfile() {
  scene::playUiSound(&transform().root()->gameObject(), "bt1");
  // Leave the store as a quit would, before the scene and its counters go.
  if (eventCon* ec = eventCon::instance()) ec->DtsaveTt();
  eng::GameScenes::instance().switchProfile();
}

void profileSwitch::reflect(eng::TypeBuilder<profileSwitch>& b) {
  b.method("switchProfile", &profileSwitch::switchProfile);
}

}  // namespace game
