#pragma once
// A stage that snows: when it starts it lets the scene's snowfall fall, unless
// the shop is open over it.
#include "engine/core/Reflection.h"

namespace game {

class snow final : public eng::Component {
public:
  void start() override;

  static void reflect(eng::TypeBuilder<snow>& b);
};

}  // namespace game
