#pragma once
// A value between min and max, set by dragging across the slider or by code.
// Every value set from code calls onValueChanged with it, even an unchanged
// one (the game restores its volumes at start through the same handlers);
// the pointer calls it when the value moves. The layout stretches fillRect
// to the value and moves handleRect to it.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

class Slider final : public Selectable {
public:
  float minValue = 0;
  float maxValue = 1;
  float value = 0;
  bool wholeNumbers = false;
  UiEvent onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  // Clamped to [min, max] and rounded when wholeNumbers; always reported.
  void setValue(float v);
  // 0 at min, 1 at max.
  float normalizedValue() const;

  void onPointerDown(Vec2 p) override;
  void onDrag(Vec2 p) override;
  bool handlesDrag() const override { return true; }

  static void reflect(TypeBuilder<Slider>& b);

private:
  friend class detail::UiTree;
  float constrain(float v) const;
  void setFromPointer(Vec2 p);
  void driveRects() const;
};

}  // namespace eng
