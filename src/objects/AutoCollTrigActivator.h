#pragma once
// A dormant run object that wakes the first time the marble touches it: a gem
// box that runs off along the tube wobbling now and then, or a box that
// chases the car, rolling after it and halting once it has got ahead.
#include <string>

#include "engine/core/Reflection.h"
#include "src/objects/AutoMoveAndRotateUpdt.h"

namespace game {

class AutoCollTrigActivator final : public eng::Component {
public:
  eng::Ref<AutoMoveAndRotateUpdt> atmr;
  bool ranMove_rr_GemBoxRunner = false;
  bool rr_carChaserBox = false;
  std::string chaseTg = "rr_Car";
  eng::Ref<eng::GameObject> tgobj;
  eng::Vec3 dirCha{0, 0, 0};

  void onTriggerEnter(eng::Collider& other) override;
  void onCollisionEnter(const eng::Collision& c) override;

  eng::Routine ranrota();
  eng::Routine charota();
  eng::Routine reCrt();

  static void reflect(eng::TypeBuilder<AutoCollTrigActivator>& b);

private:
  // Shows the trail and sets the own mover running forward at `speed`.
  void runForward(float speed);
  void setSpin(eng::Vec3 degreesPerSecond);
  void sleepCollider();
  bool aheadOfTarget() const;
  bool behindTarget() const;
};

}  // namespace game
