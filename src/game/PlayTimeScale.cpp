/*
 * Looks up the normal play speed afresh on each call and hands it to the engine clock.
 */
#include "src/game/PlayTimeScale.h"

#include "engine/core/Time.h"
#include "src/game/Gcont.h"

namespace game {

float playTimeScale() {
  const Gcont* gc = Gcont::instance();
  return gc ? gc->tScale : 1.0f;
}

void resumePlayTimeScale() { eng::Time::setTimeScale(playTimeScale()); }

}  // namespace game
