/*
 * Makes one draw at start and, on a hit, spawns the template named by tgStr in this object's
 * place. The mode picks which odds apply, and difficulty may then adjust them.
 */
#include "src/objects/Changer_kel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SettingsStore.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

constexpr int kHardDifficulty = 21;
constexpr int kMediumDifficulty = 9;
constexpr int kEasyDifficulty = -5;

}  // namespace

// From n = 4, difficulty 22 gives 2, 10 gives 3, 0 leaves 4 and -6 gives 5. The floor of 1 keeps
// the draw's range from being empty.
int Changer_kel::chanceByDifficulty(int n, int difficulty) {
  if (difficulty > kHardDifficulty)
    n -= 2;
  else if (difficulty > kMediumDifficulty)
    n -= 1;
  else if (difficulty < kEasyDifficulty)
    n += 1;
  return n <= 0 ? 1 : n;
}

void Changer_kel::start() {
  const Gcont* gc = Gcont::instance();
  const bool challenge = gc && gc->chelMode;
  if (onlyChelMode) {
    if (!challenge) return;
  } else {
    if (onlyTemaTopOk && eng::playerPrefs().getInt(prefs::kTemaTopOk) == 0) return;
    // Outside the challenge-only case norRanN replaces ranN, so the value set in ranN counts only
    // with onlyChelMode.
    ranN = norRanN;
  }
  if (autoDifRanN) ranN = chanceByDifficulty(ranN, gc ? gc->difficulty : 0);
  // Only a draw of 0 swaps, so ranN = 1 always does.
  if (tgStr.empty() || eng::Random::global().rangeExclusive(0, ranN) != 0) return;
  // The placeholder goes only once its replacement exists; a failed spawn leaves it standing.
  if (marble::spawn(tgStr, transform().position(), transform().rotation(), marble::stageRoot()))
    eng::destroy(&gameObject());
}

void Changer_kel::reflect(eng::TypeBuilder<Changer_kel>& b) {
  b.field("onlyChelMode", &Changer_kel::onlyChelMode)
      .field("onlyTemaTopOk", &Changer_kel::onlyTemaTopOk)
      .field("tgStr", &Changer_kel::tgStr)
      .field("ranN", &Changer_kel::ranN)
      .field("norRanN", &Changer_kel::norRanN)
      .field("autoDifRanN", &Changer_kel::autoDifRanN);
}

}  // namespace game
