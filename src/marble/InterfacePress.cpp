/*
 * Looks up the interface element under the pointer; finding none, or one with a camTouchCon,
 * counts as a free press.
 */
#include "src/marble/InterfacePress.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "src/marble/camTouchCon.h"

namespace game {

bool pressOnInterface() {
  const eng::GameObject* hit = eng::UiSystem::elementAt(eng::Input::mousePosition());
  return hit && !hit->getComponent<camTouchCon>();
}

}  // namespace game
