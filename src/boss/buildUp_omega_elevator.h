#pragma once
// A lift in the omega fortress: it rides down, lets out a few robots (basic
// bosses, more as the alien's level rises) while the field is not too full,
// rides back up and waits the alien's attack pause. It rides only while the
// alien stands.
#include "engine/core/Reflection.h"

namespace eng {
class Transform;
}

namespace game {

class buildUp_boss;

class buildUp_omega_elevator final : public eng::Component {
public:
  static constexpr float kRideDepth = 10.65f;

  eng::Ref<buildUp_boss> bdubs;
  eng::Ref<eng::Transform> basi;
  bool aniActive = false;
  float eleSpd = 0.1f;
  float botSpeed = 2;

  void start() override;

  eng::Routine runElev();
  void robotSpown();
  // The alien fell: no more rides, no more hum.
  void shutDown();

  // Robots for one ride: `lv` plus the draw `r` in [-2, 1], at most 5; a
  // negative sum still lets one out.
  static int robotCount(int lv, int r);
  // The field takes robots while fewer bosses than this stand.
  static int bossRoom(int lv);

  static void reflect(eng::TypeBuilder<buildUp_omega_elevator>& b);

private:
  void setHeight(float y);
  void hum(bool on);
};

}  // namespace game
