/*
 * Sends clicks and calls made through reflection alike through setIsOn, so both report a change
 * the same way.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"

namespace eng {

void Toggle::setIsOn(bool on) {
  if (on == isOn) return;
  // Stored before the calls run, so a handler that reads isOn sees the new state.
  isOn = on;
  onValueChanged.invoke(gameObject(), on);
}

void Toggle::onPointerClick() {
  if (isInteractable()) setIsOn(!isOn);
}

void Toggle::reflect(TypeBuilder<Toggle>& b) {
  b.inherits<Selectable>()
      .field("isOn", &Toggle::isOn)
      .field("graphic", &Toggle::graphic)
      .field("onValueChanged", &Toggle::onValueChanged)
      .method("setIsOn", &Toggle::setIsOn);
}

}  // namespace eng
