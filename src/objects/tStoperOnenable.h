#pragma once
// Holds the game still (time scale 0) while its object is active; when the
// object hides, play goes on at the controller's speed.
#include "engine/core/Reflection.h"

namespace game {

class tStoperOnenable final : public eng::Component {
public:
  void onEnable() override;
  void onDisable() override;

  static void reflect(eng::TypeBuilder<tStoperOnenable>& b);
};

}  // namespace game
