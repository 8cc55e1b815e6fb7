/*
 * Drives a lift with one looping routine: down, spawn robots at the bottom, up again, then a wait.
 * start finds "omega_alien" and "basic" by name; the alien's level sizes each batch, its attckSpd
 * sets the wait between rides, and the loop ends once the alien is gone. aniActive is raised for
 * the length of a ride, and shutDown can cut one off at any point.
 */
#include "src/boss/buildUp_omega_elevator.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/boss/boss.h"
#include "src/boss/buildUp_boss.h"
#include "src/marble/MarbleScene.h"

namespace game {

// Level 1 gives one robot for r = -2 (sum -1), none for r = -1 (sum 0) and two for r = 1.
int buildUp_omega_elevator::robotCount(int lv, int r) { return lv + r < 0 ? 1 : std::min(lv + r, 5); }

// Halves round to the even number: level 1 gives 1.5, so 2 + 10 = 12; level 3 gives 4.5, so 4 + 10
// = 14.
int buildUp_omega_elevator::bossRoom(int lv) { return eng::roundHalfEven(static_cast<float>(lv) * 1.5f) + 10; }

void buildUp_omega_elevator::start() {
  eng::GameObject* alien = eng::find("omega_alien");
  bdubs = alien ? alien->getComponent<buildUp_boss>() : nullptr;
  const eng::GameObject* root = eng::find("basic");
  basi = root ? &root->transform() : nullptr;
  startRoutine("runElev", runElev());
}

void buildUp_omega_elevator::setHeight(float y) {
  eng::Vec3 p = transform().position();
  p.y = y;
  transform().setPosition(p);
}

void buildUp_omega_elevator::hum(bool on) {
  auto* source = gameObject().getComponent<eng::AudioSource>();
  if (!source) return;
  if (on)
    source->play();
  else
    source->stop();
}

eng::Routine buildUp_omega_elevator::runElev() {
  // Rides last as long as the fortress's alien.
  while (bdubs) {
    if (aniActive) {
      co_await eng::waitRealSeconds(bdubs ? bdubs->attckSpd : 0);
      continue;
    }
    aniActive = true;
    const float top = transform().position().y;
    hum(true);
    while (transform().position().y >= top - kRideDepth) {
      transform().translate({0, -eleSpd, 0}, eng::Space::World);
      co_await eng::waitEndOfFrame();
    }
    setHeight(top - kRideDepth);
    hum(false);
    // Room is checked once for the whole batch: at level 1, with 11 standing and a limit of 12,
    // two robots may still bring the field to 13.
    if (bdubs && static_cast<int>(eng::findAllWithTag("boss").size()) < bossRoom(bdubs->lv)) robotSpown();
    co_await eng::waitRealSeconds(2);
    hum(true);
    while (transform().position().y <= top) {
      transform().translate({0, eleSpd, 0}, eng::Space::World);
      co_await eng::waitEndOfFrame();
    }
    // The loop ends a little above the top, and the next ride reads its top from the current
    // height, so without this the lift would creep upwards.
    setHeight(top);
    hum(false);
    aniActive = false;
    co_await eng::waitRealSeconds(bdubs ? bdubs->attckSpd : 0);
  }
}

void buildUp_omega_elevator::robotSpown() {
  if (!bdubs) return;
  eng::Random& rng = eng::Random::global();
  const int count = robotCount(bdubs->lv, rng.rangeInclusive(-2, 1));
  for (int i = 0; i < count; ++i) {
    const float s = rng.range(1.0f, 3.0f);
    const float x = rng.range(-4.0f, 4.0f);
    const eng::Vec3 at = transform().position() + eng::Vec3{x, 3, rng.range(-3.5f, 3.5f)};
    eng::GameObject* robot = marble::spawn("robot", at, transform().rotation(), basi.get());
    if (!robot) return;
    robot->transform().setLocalScale(robot->transform().localScale() * s);
    if (auto* walker = robot->getComponent<boss>()) walker->spd *= botSpeed;
    robot->transform().setRotation(eng::quatFromEuler({0, 180, 0}));
  }
}

void buildUp_omega_elevator::shutDown() {
  stopAllRoutines();
  // A ride stopped midway does not reach its own hum(false), so the sound is ended here.
  hum(false);
}

void buildUp_omega_elevator::reflect(eng::TypeBuilder<buildUp_omega_elevator>& b) {
  b.field("bdubs", &buildUp_omega_elevator::bdubs)
      .field("basi", &buildUp_omega_elevator::basi)
      .field("aniActive", &buildUp_omega_elevator::aniActive)
      .field("eleSpd", &buildUp_omega_elevator::eleSpd)
      .field("botSpeed", &buildUp_omega_elevator::botSpeed)
      .method("runElev", &buildUp_omega_elevator::runElev)
      .method("robotSpown", &buildUp_omega_elevator::robotSpown);
}

}  // namespace game
