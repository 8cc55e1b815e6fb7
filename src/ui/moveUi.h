#pragma once
// A panel that drifts across the screen while shown, until it reaches a
// height or is told to stop; shown again, it starts over from where it was
// placed.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace game {

class moveUi final : public eng::Component {
public:
  bool endpo = false;
  float endposi = 0;
  float x = 0;
  float y = 0.1f;
  bool stop = false;
  eng::Vec2 orpo{0, 0};

  void awake() override;
  void onEnable() override;
  eng::Routine go();

  static void reflect(eng::TypeBuilder<moveUi>& b);
};

}  // namespace game
