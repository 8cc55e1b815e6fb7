/*
 * On start, passes coinsu to Gcont's gftCoin while the stored flag is 0, then sets the flag to 1.
 */
#include "src/economy/fstPopCoin.h"

#include "engine/data/PlayerPrefs.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"

namespace game {

void fstPopCoin::start() {
  eng::SettingsStore& st = eng::playerPrefs();
  if (st.getInt(prefs::kFstPop) != 0) return;
  if (Gcont* gc = Gcont::instance()) gc->startRoutine("gftCoin", gc->gftCoin(coinsu));
  st.setInt(prefs::kFstPop, 1);
}

}  // namespace game
