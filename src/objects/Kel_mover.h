#pragma once
// A constant drive: moves an object at a fixed velocity in that object's own
// axes, in scaled game time, so it halts while the game is frozen.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class Kel_mover final : public eng::Component {
public:
  eng::Vec3 direction{0, 0, 0};
  eng::Ref<eng::GameObject> tg;

  void start() override;

  eng::Routine transGo();

  static void reflect(eng::TypeBuilder<Kel_mover>& b);
};

}  // namespace game
