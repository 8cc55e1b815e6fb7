#include "src/progress/LockPrice.h"

#include "src/game/StoredRange.h"

namespace game {

int lockPrice(int stageCounter, int allowance, int unchanged) {
  switch (stageCounter) {
    case 10: return 1;
    case 20: return saturatingAdd(allowance, -4);
    case 30: return saturatingAdd(allowance, -2);
    case 40: return 25;
    case 50: return allowance;
    default: break;
  }
  if (stageCounter <= 50) return unchanged;
  // Every hundred stages the price climbs again from the tens and units.
  const int a = stageCounter % 100;
  const int k = a == 0 ? 50 : (a > 50 ? a - 50 : a);
  return saturatingAdd(k / 2 + 3, allowance);
}

}  // namespace game
