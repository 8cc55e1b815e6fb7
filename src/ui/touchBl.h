#pragma once
// While shown, keeps presses off the field through the blocker in front of
// the main camera, and optionally freezes time; hidden, it gives the field
// back at the controller's play speed.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

// The blocker "touchBl" in front of the main camera, or null.
eng::GameObject* mainCameraTouchBlocker();

class touchBl final : public eng::Component {
public:
  bool timeStop = false;

  void onEnable() override;
  void onDisable() override;

  static void reflect(eng::TypeBuilder<touchBl>& b);
};

}  // namespace game
