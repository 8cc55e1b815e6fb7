#pragma once
// The magma boss's upper body: its own clips end by asking the boss below to
// take cover again.
#include "engine/core/Reflection.h"

namespace game {

class buildUp_magma_upper final : public eng::Component {
public:
  void bottomCover();

  static void reflect(eng::TypeBuilder<buildUp_magma_upper>& b);
};

}  // namespace game
