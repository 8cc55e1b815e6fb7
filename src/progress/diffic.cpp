/*
 * Turns a press on a jump button into a higher difficulty and a warp ride, choosing the jump by
 * the object's name. The free jump raises the difficulty directly, while the paid ones go through
 * warpPurche and stop if purcheFalse is set.
 */
#include "src/progress/diffic.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/StageChoice.h"
#include "src/game/StoredRange.h"
#include "src/progress/WarpRide.h"

namespace game {
namespace {

void raiseDifficulty(int by) {
  Gcont* gc = Gcont::instance();
  if (!gc) return;
  // Clamped before it is stored, so the preference and Gcont hold the same value between 0 and
  // kMaxDifficulty.
  gc->difficulty = std::clamp(saturatingAdd(gc->difficulty, by), 0, kMaxDifficulty);
  eng::SettingsStore& st = eng::playerPrefs();
  st.setInt(prefs::kDifficulty, gc->difficulty);
  // Counts jumps and not levels: it goes up by 1 whatever the size of the jump.
  st.setInt(prefs::kWarpLvN, saturatingAdd(st.getInt(prefs::kWarpLvN), 1));
}

}  // namespace

void diffic::click() {
  const std::string& name = gameObject().name();
  if (name == "warpLv1") {
    raiseDifficulty(1);
  } else {
    // Every name other than warpLv1 and warpLv2 is charged as the third jump.
    warpPurche(name == "warpLv2" ? kSecondJumpPrice : kThirdJumpPrice);
    if (purcheFalse) return;
  }
  // Read after the raise, so the label shows the new value.
  if (const Gcont* gc = Gcont::instance()) scene::setText(eng::find("Lv/n"), std::to_string(gc->difficulty));
  startWarpRide(&transform().root()->gameObject());
}

void diffic::warpPurche(int reqCoin) {
  if (!payForWarp(reqCoin, &transform().root()->gameObject())) {
    purcheFalse = true;
    return;
  }
  // The price picks the step: 30 raises by 2, any other amount by 3.
  raiseDifficulty(reqCoin == kSecondJumpPrice ? 2 : 3);
  purcheFalse = false;
  eng::playerPrefs().save();
}

void diffic::reflect(eng::TypeBuilder<diffic>& b) {
  b.field("purcheFalse", &diffic::purcheFalse).method("click", &diffic::click).method("warpPurche", &diffic::warpPurche);
}

}  // namespace game
