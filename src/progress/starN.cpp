/*
 * Reads the stored star total on enabling and writes it into its own object's text.
 */
#include "src/progress/starN.h"

#include <string>

#include "engine/data/PlayerPrefs.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"

namespace game {

void starN::onEnable() {
  scene::setText(&gameObject(), std::to_string(eng::playerPrefs().getInt(prefs::kStars)));
}

}  // namespace game
