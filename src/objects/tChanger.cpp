#include "src/objects/tChanger.h"

#include "engine/core/Time.h"
#include "src/game/PlayTimeScale.h"

namespace game {

void tChanger::start() { eng::Time::setTimeScale(tscl); }

void tChanger::onDestroy() {
  // One that never started never changed the speed.
  if (started()) resumePlayTimeScale();
}

void tChanger::reflect(eng::TypeBuilder<tChanger>& b) { b.field("tscl", &tChanger::tscl); }

}  // namespace game
