#pragma once
// The speed-line effect of the run: it rides along the tube's axis, level
// with the car, so the streaks always surround the car.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class speedLine final : public eng::Component {
public:
  eng::Ref<eng::GameObject> rrCar;

  void start() override;

  eng::Routine flw();

  static void reflect(eng::TypeBuilder<speedLine>& b);
};

}  // namespace game
