#include "src/registry.h"

#include "engine/core/Reflection.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "src/game/stageNum.h"

namespace game {
void registerGameTypes() {
  eng::TypeRegistry::get<eventCon>();
  eng::TypeRegistry::get<Gcont>();
  eng::TypeRegistry::get<stageNum>();
}
}  // namespace game
