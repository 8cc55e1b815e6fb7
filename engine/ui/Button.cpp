/*
 * Passes clicks on to the listeners only while interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::onPointerClick() {
  if (isInteractable()) onClick.invoke(gameObject());
}

}  // namespace eng
