/*
 * Notes the real time once at start, then on each update passes the transform and both settings to
 * applyMotion, along with a step that moverStep works out from the time-scale choice and that
 * mark.
 */
#include "src/objects/AutoMoveAndRotateUpdt.h"

#include "engine/core/Time.h"

namespace game {

// Until this runs the mark is 0, not a moment in the run.
void AutoMoveAndRotateUpdt::start() { m_LastRealTime = static_cast<float>(eng::Time::realtimeSinceStartup()); }

void AutoMoveAndRotateUpdt::update() {
  applyMotion(transform(), moveUnitsPerSecond, rotateDegreesPerSecond, moverStep(ignoreTimescale, m_LastRealTime));
}

void AutoMoveAndRotateUpdt::reflect(eng::TypeBuilder<AutoMoveAndRotateUpdt>& b) {
  b.field("moveUnitsPerSecond", &AutoMoveAndRotateUpdt::moveUnitsPerSecond)
      .field("rotateDegreesPerSecond", &AutoMoveAndRotateUpdt::rotateDegreesPerSecond)
      .field("ignoreTimescale", &AutoMoveAndRotateUpdt::ignoreTimescale)
      .field("m_LastRealTime", &AutoMoveAndRotateUpdt::m_LastRealTime);
}

}  // namespace game
