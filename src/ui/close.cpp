/*
 * Plays the sound through the root object rather than this one, which the next step deactivates.
 */
#include "src/ui/close.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/game/SceneAccess.h"

namespace game {

void close::disActive() {
  scene::playUiSound(&transform().root()->gameObject(), "bt2");
  gameObject().setActive(false);
}

void close::reflect(eng::TypeBuilder<close>& b) { b.method("disActive", &close::disActive); }

}  // namespace game
