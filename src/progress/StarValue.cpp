/*
 * Reads the stage's entry from the player preferences on every call, caching nothing here.
 */
#include "src/progress/StarValue.h"

#include "engine/data/PlayerPrefs.h"
#include "src/game/PrefKeys.h"

namespace game {

int starValue(int stageCounter) { return eng::playerPrefs().getInt(prefs::stars(stageCounter)); }

}  // namespace game
