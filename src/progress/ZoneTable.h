#pragma once
// The boss zones of the zone selector, by zone-select index: the label's
// localization key and the top stage a player needs before the zone opens.
#include <optional>

namespace game {

struct BossZone {
  const char* labelKey;
  int requiredTop;
};

// Indices 1 to 5; nothing for the main progression (0) or any other index.
std::optional<BossZone> bossZone(int zoneN);

}  // namespace game
