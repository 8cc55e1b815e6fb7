#pragma once
// Presses on 3D objects: a press picks the nearest collider under the
// pointer through the main camera (triggers included) and calls onMouseDown
// on that object's components; the release calls onMouseUp where the press
// began, wherever the pointer is then. The interface does not block it.
namespace eng {

class ColliderPresses {
public:
  static void install();
  static void uninstall();
};

}  // namespace eng
