#pragma once
// A scroll view: dragging or the wheel moves `content` inside `viewport`
// (this element when none is set). The layout keeps the content within the
// viewport: a taller content cannot leave a gap at either end, a shorter one
// sits at the top (at the left across). Code may move the content too; it is
// held to the same limits.
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class ScrollRect final : public PointerHandler {
public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 500;  // reference units per wheel step

  // How far to move a span [lo, hi] so it covers the window [windowLo, windowHi],
  // or, when shorter, sits at the window's high end (or low end).
  static float clampShift(float lo, float hi, float windowLo, float windowHi, bool shortAtHigh);

  void onBeginDrag(Vec2 p) override;
  void onDrag(Vec2 p) override;
  void onScroll(float steps) override;
  bool handlesDrag() const override { return true; }
  bool handlesScroll() const override { return true; }

  static void reflect(TypeBuilder<ScrollRect>& b);

private:
  Vec2 dragStart_{0, 0};
  Vec2 contentStart_{0, 0};
};

}  // namespace eng
