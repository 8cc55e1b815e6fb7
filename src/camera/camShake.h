#pragma once
// Direct jitter of the object it sits on (the main camera): ten quick random
// displacements and returns, in real time, so a shake also runs while the
// game is frozen.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class Random;
}

namespace game {

class camShake final : public eng::Component {
public:
  static constexpr int kJitters = 10;
  static constexpr float kMinGap = 0.03f;  // seconds of real time
  static constexpr float kMaxGap = 0.07f;
  // A draw larger than this leaves its axis still.
  static constexpr float kMaxOffset = 1.0f;

  eng::Vec3 orpo{0, 0, 0};
  bool shaking = false;
  float gapx = 0;
  float gapy = 0;
  float gapz = 0;
  float shakeRange = 0.7f;

  void shake(float vRan);
  void unShake();

  // One axis of one jitter: uniform in -amplitude..amplitude, 0 when its size is over kMaxOffset.
  static float jitterOffset(eng::Random& random, float amplitude);

  static void reflect(eng::TypeBuilder<camShake>& b);

private:
  eng::Routine jitter(float amplitude);
  void settle();
};

}  // namespace game
