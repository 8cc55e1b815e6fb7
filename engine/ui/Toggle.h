#pragma once
// An on/off switch: a click flips it, and each change calls onValueChanged
// with the new state. `graphic` (the checkmark) shows while it is on.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Toggle final : public Selectable {
public:
  bool isOn = true;
  Ref<Graphic> graphic;
  UiEvent onValueChanged;

  // Reports only a change.
  void setIsOn(bool on);

  void onPointerClick() override;

  static void reflect(TypeBuilder<Toggle>& b);
};

}  // namespace eng
