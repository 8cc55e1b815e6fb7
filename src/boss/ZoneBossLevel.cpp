/*
 * Computes a zone boss's strength from its level and its defeat effects from its scale.
 */
#include "src/boss/ZoneBossLevel.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Numbers.h"

namespace game::zonelevel {

Strength grown(Strength base, int lv) {
  const float level = static_cast<float>(lv);
  // With a base pause of 2, level 5 leaves 0.5, and level 7 would give -0.1 and is held at 0.
  return {base.hp + 2 * lv, base.speed + 0.3f * level, base.rotateSpd + 3.0f * level,
          std::max(0.0f, base.attckSpd - 0.3f * level)};
}

int defeatBonus(float scaleX) { return eng::roundHalfEven(scaleX * 500.0f); }

// Scale 0.11 gives half loudness.
float loudness(float scaleX) { return std::min(1.0f, scaleX / 0.22f); }

float blastSize(const char* bossName, float scaleX) {
  const std::string_view name = bossName;
  if (name == "buildUp_ancient_boss") return scaleX * scaleX;
  if (name == "omega_alien") return scaleX * 0.06f;
  return scaleX * scaleX * 0.1f;
}

}  // namespace game::zonelevel
