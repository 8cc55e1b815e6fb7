/*
 * Enables the object's animator after a random wait, once, if ranSttAni is set; otherwise it
 * leaves the animator alone.
 */
#include "src/objects/rr_randomSttAni.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {
constexpr float kShortestPause = 0.3f;
}  // namespace

void rr_randomSttAni::start() {
  if (ranSttAni) startRoutine("ranstani", ranstani());
}

eng::Routine rr_randomSttAni::ranstani() {
  // With the default ranLimit of 1 the pause lies between 0.3 and 1 second, in real time, whatever
  // the time scale.
  co_await eng::waitRealSeconds(eng::Random::global().range(kShortestPause, ranLimit));
  marble::setAnimatorEnabled(&gameObject(), true);
}

void rr_randomSttAni::reflect(eng::TypeBuilder<rr_randomSttAni>& b) {
  b.field("ranSttAni", &rr_randomSttAni::ranSttAni)
      .field("ranLimit", &rr_randomSttAni::ranLimit)
      .method("ranstani", &rr_randomSttAni::ranstani);
}

}  // namespace game
