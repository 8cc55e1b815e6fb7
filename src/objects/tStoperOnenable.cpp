/*
 * Sets the global time scale to 0 on enable and gives it back through resumePlayTimeScale on
 * disable.
 */
#include "src/objects/tStoperOnenable.h"

#include "engine/core/Time.h"
#include "src/game/PlayTimeScale.h"

namespace game {

void tStoperOnenable::onEnable() { eng::Time::setTimeScale(0); }

void tStoperOnenable::onDisable() { resumePlayTimeScale(); }

void tStoperOnenable::reflect(eng::TypeBuilder<tStoperOnenable>&) {}

}  // namespace game
