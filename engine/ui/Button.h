#pragma once
// Calls its onClick list when pressed and released on it while interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Button final : public Selectable {
public:
  UiEvent onClick;

  void onPointerClick() override;

  static void reflect(TypeBuilder<Button>& b) { b.inherits<Selectable>().field("onClick", &Button::onClick); }
};

}  // namespace eng
