#pragma once
// Hands pointer input to interface elements: the press goes to the nearest
// handler at or above the topmost element that takes the pointer; the release
// goes to the handler that took the press; a click is a press and a release
// on the same handler. Presses are never consumed for the rest of the game
// (colliders under the pointer get them through their own receiver).
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
class PointerHandler;
}  // namespace eng

namespace eng::detail {

class PointerRouter {
public:
  // Pixels the pointer must travel before a held press becomes a drag.
  static constexpr float kDragThreshold = 10.0f;

  static PointerRouter& instance();

  void down(Vec2 p);
  void up(Vec2 p);
  void drag(Vec2 p);
  void wheel(float steps);
  void reset();

  // The screen point a click on `obj` would use, or why it cannot be clicked.
  // `handled` is false for objects that are not interface elements.
  std::optional<Vec2> locate(GameObject& obj, std::string& why, bool& handled);

private:
  Ref<GameObject> pressed_;
  bool clickable_ = false;
  Ref<PointerHandler> dragger_;
  bool dragging_ = false;
  Vec2 pressAt_{0, 0};
};

}  // namespace eng::detail
