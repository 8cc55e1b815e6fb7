// The controller's achievement check: one step of the ladder per call, so a
// player far beyond several thresholds earns one achievement per build.
#include "engine/data/PlayerPrefs.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/services/GamesAccount.h"

namespace game {

void Gcont::achieverr() {
  const int next = eng::playerPrefs().getInt(prefs::kAchievN);
  if (next < 0 || next >= static_cast<int>(account::kAchievements.size())) return;
  const account::Achievement& a = account::kAchievements[static_cast<size_t>(next)];
  if (ybBreakN >= a.blocksNeeded)
    scene::call(&gameObject(), "bestGpgs_sky", "achiever", nlohmann::json::array({a.name}));
}

}  // namespace game
