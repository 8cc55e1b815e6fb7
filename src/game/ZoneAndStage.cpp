/*
 * Cuts a stage id in two, unchecked: "12-3" gives "12" and "3".
 */
#include "src/game/ZoneAndStage.h"

namespace game {

ZoneAndStage splitStageId(const std::string& id) {
  if (id.size() <= 1) return {};
  const auto dash = id.find('-');
  if (dash == std::string::npos) return {};
  return {id.substr(0, dash), id.substr(dash + 1)};
}

}  // namespace game
