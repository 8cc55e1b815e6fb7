#pragma once
// Base of the interface controls (button, slider, toggle): an interactable
// switch and the tint its target graphic shows when normal, pressed or
// disabled. A control is interactable when its own switch is on and every
// canvas group above it allows it.
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

namespace detail {
class UiTree;
}

class Selectable : public PointerHandler {
public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // none: the graphic on this object
  Color normalColor{1, 1, 1, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // As of the last layout for the canvas groups.
  bool isInteractable() const { return interactable && groupsAllow_ && isActiveAndEnabled(); }
  bool pressed() const { return pressed_; }
  Graphic* target() const;

  void onPointerDown(Vec2) override;
  void onPointerUp(Vec2) override;
  void onDisable() override { pressed_ = false; }

  static void reflect(TypeBuilder<Selectable>& b);

private:
  friend class detail::UiTree;
  void refresh(bool groupsAllow);

  bool pressed_ = false;
  bool groupsAllow_ = true;
};

}  // namespace eng
