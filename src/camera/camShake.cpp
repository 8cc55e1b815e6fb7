/*
 * A shake saves the position in orpo and starts a routine that displaces the object around it and
 * puts it back, again and again. The routine's end and unShake both go through settle, which
 * restores orpo and clears the flag. While the flag is set further shakes are ignored, so orpo is
 * not taken from a displaced position.
 */
#include "src/camera/camShake.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {
namespace {
constexpr const char* kJitterRoutine = "jitter";
}

float camShake::jitterOffset(eng::Random& random, float amplitude) {
  const float bound = std::abs(amplitude);
  const float offset = random.range(-bound, bound);
  // Oversized draws are dropped, not cut to the limit: with an amplitude of 2 about half of them
  // become 0.
  return std::abs(offset) > kMaxOffset ? 0.0f : offset;
}

void camShake::shake(float vRan) {
  if (shaking) return;
  orpo = transform().position();
  // With shakeRange at 0.7, a vRan of 1 gives offsets of up to 0.7 on each axis.
  startRoutine(kJitterRoutine, jitter(shakeRange * vRan));
}

// Stopped half way the camera would stay displaced and every later shake ignored.
void camShake::unShake() {
  if (!isRoutineRunning(kJitterRoutine)) return;
  stopRoutine(kJitterRoutine);
  settle();
}

void camShake::settle() {
  transform().setPosition(orpo);
  gapx = gapy = gapz = 0;
  shaking = false;
}

eng::Routine camShake::jitter(float amplitude) {
  shaking = true;
  eng::Random& random = eng::Random::global();
  for (int i = 0; i < kJitters; ++i) {
    gapx = jitterOffset(random, amplitude);
    gapy = jitterOffset(random, amplitude);
    gapz = jitterOffset(random, amplitude);
    // Each offset is added to orpo and not to the current position, so jitters do not add up; a
    // move made by other code during the shake is overwritten.
    transform().setPosition(orpo + eng::Vec3(gapx, gapy, gapz));
    co_await eng::waitRealSeconds(random.range(kMinGap, kMaxGap));
    transform().setPosition(orpo);
    co_await eng::waitRealSeconds(random.range(kMinGap, kMaxGap));
  }
  settle();
}

void camShake::reflect(eng::TypeBuilder<camShake>& b) {
  b.field("orpo", &camShake::orpo)
      .field("shaking", &camShake::shaking)
      .field("gapx", &camShake::gapx)
      .field("gapy", &camShake::gapy)
      .field("gapz", &camShake::gapz)
      .field("shakeRange", &camShake::shakeRange)
      .method("shake", &camShake::shake)
      .method("unShake", &camShake::unShake);
}

}  // namespace game
