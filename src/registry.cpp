#include "src/registry.h"

#include "engine/core/Reflection.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "src/game/reStart.h"
#include "src/game/stageNum.h"
#include "src/game/startBt.h"
#include "src/marble/BallTg.h"
#include "src/marble/ScorePopup.h"
#include "src/marble/balls.h"

namespace game {
void registerGameTypes() {
  eng::TypeRegistry::get<eventCon>();
  eng::TypeRegistry::get<Gcont>();
  eng::TypeRegistry::get<stageNum>();
  eng::TypeRegistry::get<startBt>();
  eng::TypeRegistry::get<reStart>();
  eng::TypeRegistry::get<balls>();
  eng::TypeRegistry::get<BallTg>();
  eng::TypeRegistry::get<ScorePopup>();
}
}  // namespace game
