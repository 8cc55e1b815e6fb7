#pragma once
// A body that rises or sinks at a constant rate: its vertical speed is forced
// at every physics step, its horizontal motion left to the world.
#include "engine/core/Reflection.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class featherRb final : public eng::Component {
public:
  eng::Ref<eng::Rigidbody> rb;
  float featherVelo = 1;

  void start() override;
  void fixedUpdate() override;

  static void reflect(eng::TypeBuilder<featherRb>& b);
};

}  // namespace game
