/*
 * Keeps the boss zones in index order and looks one up by its number.
 */
#include "src/progress/ZoneTable.h"

namespace game {
namespace {

// Order matters: the position in the array is the zone number less one.
constexpr BossZone kZones[] = {{"^zoneTxtForest", 12},
                               {"^zoneTxtLava", 37},
                               {"^zoneTxtIce", 62},
                               {"^zoneTxtTemple", 87},
                               {"^zoneTxtOmega", 112}};

}  // namespace

std::optional<BossZone> bossZone(int zoneN) {
  // Checked before indexing, since 0 would read ahead of the array; 5 reads slot 4.
  if (zoneN < 1 || zoneN > static_cast<int>(std::size(kZones))) return std::nullopt;
  return kZones[zoneN - 1];
}

}  // namespace game
