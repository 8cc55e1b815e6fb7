#pragma once
// Base of everything on the interface that reacts to the pointer: buttons,
// sliders, toggles, scroll views and game components such as the touch pad.
// Presses, releases, clicks, drags and the wheel reach the nearest handler at
// or above the element that was hit. Positions are screen pixels, origin
// bottom-left.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {

class PointerHandler : public Component {
public:
  virtual void onPointerDown(Vec2) {}
  // Goes to the handler that took the press, wherever the pointer is now.
  virtual void onPointerUp(Vec2) {}
  // Press and release on this same handler.
  virtual void onPointerClick() {}
  // Wheel steps while the pointer is over this handler (positive is up).
  virtual void onScroll(float) {}
  // Given where the press began, so nothing of the move is lost to the drag threshold.
  virtual void onBeginDrag(Vec2) {}
  virtual void onDrag(Vec2) {}
  virtual void onEndDrag(Vec2) {}

  // A drag goes to the nearest handler that wants it; when that is not the
  // handler that took the press, the press is released and cannot click.
  virtual bool handlesDrag() const { return false; }
  virtual bool handlesScroll() const { return false; }

  static void reflect(TypeBuilder<PointerHandler>&) {}
};

}  // namespace eng
