#pragma once
// On a child of a marble: a marble whose collider was switched off becomes
// solid again once it reaches the ground.
#include "engine/core/Reflection.h"

namespace game {

class grudchk final : public eng::Component {
public:
  void onTriggerEnter(eng::Collider& other) override;

  static void reflect(eng::TypeBuilder<grudchk>&) {}
};

}  // namespace game
