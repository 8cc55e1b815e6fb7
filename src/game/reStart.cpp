/*
 * Replays a stage after a failure or an abandoned attempt. It clears the panels and gauge of the
 * last attempt, works out a stage from the zone's stored ladder and the difficulty, writes it to
 * Gcont and has rxml build it.
 */
#include "src/game/reStart.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/game/Gcont.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/game/StageChoice.h"
#include "src/game/StoredRange.h"
#include "src/game/SuperBack.h"
#include "src/game/eventCon.h"

namespace game {

void reStart::restart() {
  scene::playUiSound(&transform().root()->gameObject(), "bt3");
  scene::setField(eng::find("camTouchCon"), "camTouchCon", "conOk", true);
  Gcont* gc = Gcont::instance();
  // With rxmling set, the press ends here, before the stage or difficulty is touched.
  if (!gc || gc->rxmling) return;
  if (!eng::find("inGaUi")) {
    if (auto* anim = gameObject().getComponent<eng::Animator>()) anim->setTrigger("stt");
  }
  eventCon* ec = eventCon::instance();
  if (ec) ec->ardViewRwd = false;
  if (eng::GameObject* won = eng::find("clear")) {
    won->setActive(false);
  } else {
    scene::setActive("lucky", false);
  }
  scene::setActive("stgStart", false);
  scene::setActive("explain", false);
  resetSuperBack();
  if (!gc->projectRR) {
    eng::GameObject* home = eng::find("vcamMain");
    auto* vcam = home ? home->getComponent<eng::VirtualCamera>() : nullptr;
    if (vcam && vcam->enabled()) vcam->setEnabled(false);
  }

  auto current = eng::parseInt(gc->newstg);
  if (!current) {
    eng::log::error("restart: stage '{}' of '{}' is not a number; replaying stage 0", gc->newstg, gc->tsn);
    current = 0;
  }
  // Zeroed before the sum below, so in chelMode the stored ladder counts alone.
  if (gc->chelMode) gc->difficulty = 0;
  const int ladder = storedInRange(eng::playerPrefs(), prefs::temaTopSn(gc->temaN), 0, kMaxLadder) +
                     std::clamp(gc->difficulty, 0, kMaxDifficulty);
  // With a ladder of 20 and difficulty 5, stage 30 restarts at 25, while stage 22 steps down to
  // 21.
  gc->newstg = std::to_string(replayStage(*current, ladder));
  // Kept in step with newstg: zone 3 and stage 25 give "3-25".
  gc->tsn = gc->temaN + "-" + gc->newstg;
  gc->rxml(ec ? ec->stgn : 0);
}

void reStart::reflect(eng::TypeBuilder<reStart>& b) { b.method("restart", &reStart::restart); }

}  // namespace game
