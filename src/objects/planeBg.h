#pragma once
// A backdrop plane far below the stage, stretched at random so no two stages
// show the same background.
#include "engine/core/Reflection.h"

namespace game {

class planeBg final : public eng::Component {
public:
  void start() override;

  static void reflect(eng::TypeBuilder<planeBg>& b);
};

}  // namespace game
