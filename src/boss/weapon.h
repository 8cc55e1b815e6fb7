#pragma once
// A boss's projectile or a breakable hazard: on creation it marks itself
// dangerous or starts homing on the marble; on a contact it breaks into its
// named effect. A homing missile flies at `pow` units per second, re-aims
// once a second and turns at most `rotaSpd` degrees per second.
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class Transform;
}

namespace game {

class weapon final : public eng::Component {
public:
  float pow = 5;
  eng::Ref<eng::AudioClip> puk;
  eng::Ref<eng::Transform> basi;
  bool guidedMissile = false;
  float rollSpd = 70;
  float rotaSpd = 6;
  eng::Vec3 tg{0, 0, 0};
  bool rotaok = false;

  // At creation, so a projectile is dangerous from its first physics step.
  void awake() override;
  void onCollisionEnter(const eng::Collision& c) override;

  eng::Routine tagNorm();
  eng::Routine guidedM();
  eng::Routine guided();
  eng::Routine missileGo();

  static void reflect(eng::TypeBuilder<weapon>& b);

private:
  // Sound, the effect under "basic", then gone; returns the effect.
  eng::GameObject* breakInto(const char* effect);
};

}  // namespace game
