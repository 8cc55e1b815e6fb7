#pragma once
// Something the interface draws in its element's rect: an image or a text.
// Its colour is multiplied by the tint of a selectable that drives it and by
// the alpha of the canvas groups above it.
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {

namespace detail {
class UiBatch;
struct UiPlacement;
}  // namespace detail

class Graphic : public Component {
public:
  Color color{1, 1, 1, 1};
  // Takes presses over its rect (and so hides what lies under it from the pointer).
  bool raycastTarget = true;

  // Set by the selectable (button, slider, toggle) whose target this is.
  Color tint() const { return tint_; }
  void setTint(Color c) { tint_ = c; }
  // A toggle shows and hides its checkmark through this, leaving `color` to game code.
  void setShown(bool shown) { shown_ = shown; }
  bool shown() const { return shown_; }

  // Adds this graphic's triangles for one frame.
  virtual void appendGeometry(detail::UiBatch& batch, const detail::UiPlacement& at) const = 0;

  static void reflect(TypeBuilder<Graphic>& b) {
    b.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
  }

private:
  Color tint_{1, 1, 1, 1};
  bool shown_ = true;
};

}  // namespace eng
