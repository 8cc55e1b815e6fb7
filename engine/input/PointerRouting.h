#pragma once
// Hands each press and release of the primary pointer to every registered
// receiver (the interface, the colliders under the pointer). Each receiver
// remembers where its press began, so a release ends it there.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class PointerRouting {
public:
  struct Receiver {
    std::function<void(Vec2)> down;
    std::function<void(Vec2)> up;
    std::function<void(Vec2)> drag;  // pointer moved while held (may be empty)
    std::function<void(float)> wheel;  // may be empty
  };
  // A way to find where on screen an object can be clicked (its centre);
  // nullopt with `why` set when it cannot.
  using Locator = std::function<std::optional<Vec2>(GameObject&, std::string& why, bool& handled)>;

  static int addReceiver(Receiver r);
  static void removeReceiver(int id);
  static int addLocator(Locator l);
  static void removeLocator(int id);
  static std::optional<Vec2> locate(GameObject& obj, std::string& why);

  // Called once per frame in the input phase, after the input was fed.
  static void dispatch();
  static void clear();
};

}  // namespace eng
