#pragma once
// The on-screen back arrow shown during play: the same action as the back key.
#include "engine/core/Reflection.h"

namespace game {

class backArrow final : public eng::Component {
public:
  void bar();

  static void reflect(eng::TypeBuilder<backArrow>& b);
};

}  // namespace game
