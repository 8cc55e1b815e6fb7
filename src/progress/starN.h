#pragma once
// The total star count, refreshed each time its text is shown.
#include "engine/core/Reflection.h"

namespace game {

class starN final : public eng::Component {
public:
  void onEnable() override;

  static void reflect(eng::TypeBuilder<starN>&) {}
};

}  // namespace game
