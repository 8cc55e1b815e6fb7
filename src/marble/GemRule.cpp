/*
 * Makes the bonus rolls in turn until one hits: at stage 10 outside zones 5 and 8, two points have
 * a chance of 1/3 + 2/3 × 1/5, about 47%.
 */
#include "src/marble/GemRule.h"

#include "engine/core/Random.h"

namespace game {

int gemPoints(int stgnTop, const std::string& zone, eng::Random& rng) {
  if (stgnTop <= 4) return 2;
  if ((stgnTop == 6 || stgnTop == 7) && rng.rangeInclusive(0, 1) == 0) return 2;
  const bool shopZone = zone == "5" || zone == "8";
  if (shopZone) return 1;
  if (stgnTop <= 19 && rng.rangeInclusive(0, 2) == 0) return 2;
  if (stgnTop <= 29 && rng.rangeInclusive(0, 4) == 0) return 2;
  return 1;
}

}  // namespace game
