/*
 * Tracks whether a control is pressed and tints its target graphic to match its state.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"

namespace eng {

Graphic* Selectable::target() const { return targetGraphic ? targetGraphic.get() : getComponent<Graphic>(); }

void Selectable::onPointerDown(Vec2) { pressed_ = isInteractable(); }

void Selectable::onPointerUp(Vec2) { pressed_ = false; }

// The groups' answer is stored first because isInteractable reads it. Clearing pressed_ keeps a
// control disabled during a press from looking pressed when it is enabled again.
void Selectable::refresh(bool groupsAllow) {
  groupsAllow_ = groupsAllow;
  if (!isInteractable()) pressed_ = false;
  if (Graphic* g = target()) g->setTint(!isInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor);
}

void Selectable::reflect(TypeBuilder<Selectable>& b) {
  b.inherits<PointerHandler>()
      .field("interactable", &Selectable::interactable)
      .field("targetGraphic", &Selectable::targetGraphic)
      .field("normalColor", &Selectable::normalColor)
      .field("pressedColor", &Selectable::pressedColor)
      .field("disabledColor", &Selectable::disabledColor);
}

}  // namespace eng
