#pragma once
// Glass that shatters under a hit hard enough for its hardness: relative
// speed times hardness times the hitter's mass above 1 (a mass-1 marble
// breaks default glass only faster than 5).
#include "engine/core/Reflection.h"

namespace game {

class glassBl final : public eng::Component {
public:
  float hardness = 0.2f;

  void onCollisionEnter(const eng::Collision& c) override;

  // Whether a hit at `speed` by a body of `mass` breaks glass of `hardness`.
  static bool breaks(float speed, float hardness, float mass);

  static void reflect(eng::TypeBuilder<glassBl>& b);
};

}  // namespace game
