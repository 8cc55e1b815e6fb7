#pragma once
// Bushes and grass that rustle, with a sound and a shake, when anything passes
// through them.
#include "engine/core/Reflection.h"

namespace game {

class rustle final : public eng::Component {
public:
  void onTriggerEnter(eng::Collider& other) override;

  static void reflect(eng::TypeBuilder<rustle>& b);
};

}  // namespace game
