#pragma once
// Settings shared by an element and everything under it: alpha multiplies
// their colours, interactable off makes their buttons, sliders and toggles
// (and any pointer handler) ignore the pointer, blocksRaycasts off lets
// presses pass through them to what lies beneath.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {

class CanvasGroup final : public Component {
public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  static void reflect(TypeBuilder<CanvasGroup>& b) {
    b.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  }
};

}  // namespace eng
