#pragma once
// On objects that a press must not turn into a camera pan: pressing on the
// collider marks the press as taken, as a launcher press does.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

class nodragcoin final : public eng::Component {
public:
  void onMouseDown() override;

  static void reflect(eng::TypeBuilder<nodragcoin>&) {}
};

}  // namespace game
