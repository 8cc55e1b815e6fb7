#pragma once
// Hands the touch pad the object whose animator follows the car's speed.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class connectCamTouchCon final : public eng::Component {
public:
  eng::Ref<eng::GameObject> connectCamTouchConObj;

  void start() override;

  static void reflect(eng::TypeBuilder<connectCamTouchCon>& b);
};

}  // namespace game
