/*
 * Moves the content by changing its anchoredPosition. A drag sets it from where the drag began,
 * while the wheel adds to it. Neither applies limits here; clampShift gives the correction that
 * brings a span back to its window.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"

namespace eng {

// With a window of 0 to 200, a span of 20 to 420 moves by -20, and a span of 50 to 100 moves by
// 100 to sit at the high end. A span at least as long as the window cannot leave gaps at both
// ends, so one correction is enough.
float ScrollRect::clampShift(float lo, float hi, float windowLo, float windowHi, bool shortAtHigh) {
  if (hi - lo < windowHi - windowLo) return shortAtHigh ? windowHi - hi : windowLo - lo;
  if (lo > windowLo) return windowLo - lo;
  if (hi < windowHi) return windowHi - hi;
  return 0;
}

void ScrollRect::onBeginDrag(Vec2 p) {
  dragStart_ = p;
  if (content) contentStart_ = content->anchoredPosition;
}

void ScrollRect::onDrag(Vec2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  // Pointer pixels to the content's units: the scale of the content's parent.
  Vec2 scale{1, 1};
  if (Transform* parent = c->transform().parent()) scale = Vec2(parent->lossyScale());
  // Measured from the start of the drag, not from the last event, so errors do not add up. At
  // scale 0.5, 30 pixels become 60 units.
  const Vec2 d = (p - dragStart_) / glm::max(glm::abs(scale), Vec2(1e-6f));
  if (horizontal) c->anchoredPosition.x = contentStart_.x + d.x;
  if (vertical) c->anchoredPosition.y = contentStart_.y + d.y;
}

void ScrollRect::onScroll(float steps) {
  RectTransform* c = content.get();
  if (!c) return;
  // Wheel up brings the top of the content into view.
  if (vertical) c->anchoredPosition.y -= steps * scrollSensitivity;
  else if (horizontal) c->anchoredPosition.x += steps * scrollSensitivity;
}

void ScrollRect::reflect(TypeBuilder<ScrollRect>& b) {
  b.inherits<PointerHandler>()
      .field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

}  // namespace eng
