/*
 * Keeps a slider's value within its bounds and turns pointer positions into values. Both setValue
 * and the pointer path go through constrain before storing and reporting; driveRects then shows
 * the value through the anchors of the fill and the handle.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

// Bounds may be given in reverse, so they are sorted first, as std::clamp needs. NaN and both
// infinities become the lower bound.
float Slider::constrain(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  if (!std::isfinite(v)) v = lo;
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
  // Equal bounds would divide by zero below.
  if (maxValue == minValue) return 0;
  // Constrains again because value is a public field that can be written directly. Reversed bounds
  // work too: min 10, max 0 and value 2 give 0.8.
  return std::clamp((constrain(value) - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::setValue(float v) {
  value = constrain(v);
  onValueChanged.invoke(gameObject(), value);
}

void Slider::setFromPointer(Vec2 p) {
  if (!isInteractable()) return;
  // The handle slides across its parent's rect; without a handle, across the slider.
  const RectTransform* area = nullptr;
  if (handleRect)
    if (Transform* parent = handleRect->transform().parent()) area = parent->gameObject().getComponent<RectTransform>();
  if (!area) area = getComponent<RectTransform>();
  if (!area) return;
  const Vec4 r = area->screenRect();
  if (r.z <= r.x) return;
  // On a rect from x 100 to 300, a press at 250 gives 0.75; with bounds 0 and 10 that is 7.5, or 8
  // with wholeNumbers.
  const float t = std::clamp((p.x - r.x) / (r.z - r.x), 0.0f, 1.0f);
  const float v = constrain(minValue + t * (maxValue - minValue));
  if (v == value) return;
  value = v;
  onValueChanged.invoke(gameObject(), value);
}

void Slider::onPointerDown(Vec2 p) {
  // The base records the press; the value then jumps to the pointer without waiting for a drag.
  Selectable::onPointerDown(p);
  setFromPointer(p);
}

void Slider::onDrag(Vec2 p) { setFromPointer(p); }

// Anchors are fractions of the parent's rect, so the fill and handle follow the value at any
// width.
void Slider::driveRects() const {
  const float t = normalizedValue();
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin.x = 0;
    f->anchorMax.x = t;
  }
  if (RectTransform* h = handleRect.get()) h->anchorMin.x = h->anchorMax.x = t;
}

void Slider::reflect(TypeBuilder<Slider>& b) {
  b.inherits<Selectable>()
      .field("min", &Slider::minValue)
      .field("max", &Slider::maxValue)
      .field("value", &Slider::value)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("onValueChanged", &Slider::onValueChanged)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .method("setValue", &Slider::setValue);
}

}  // namespace eng
