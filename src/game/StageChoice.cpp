/*
 * Computes stage picks and difficulty changes from its arguments alone; the caller supplies the
 * layout lookup and the random source, and applies the results. `checkedStage` tries the wanted
 * stage, then the same zone, then zone 1.
 */
#include "src/game/StageChoice.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace game {
namespace {
constexpr int kLowestDrawnStage = 10;
constexpr int kRotationCap = 5;

// Lowers `from` to the highest stage of `zone` that exists; -1 when none does.
int lastExistingAtOrBelow(const std::string& zone, int from, const StageExists& exists) {
  int s = from;
  while (s >= 0 && !exists(zone, s)) --s;
  return s;
}

// A last stage of 15 draws from 10 to 14; 10 or lower is returned undrawn.
int drawBelow(int last, eng::Random& rng) {
  return last > kLowestDrawnStage ? rng.rangeExclusive(kLowestDrawnStage, last) : last;
}
}  // namespace

// Rotations 0, 1 and 2 give `k` 0, 3 and 5; from 5 on it stays 11.
int clearDifficultyStep(long long lvClrUpN, int temaRotateN) {
  const int k = temaRotateN == 0 ? 0 : 2 * std::min(temaRotateN, kRotationCap) + 1;
  return static_cast<int>(lvClrUpN - 3) + k;
}

// At difficulty 10, rotation 2 and falls of 2 and 1, a first try gives 7, a later one 10, or 7 in
// the challenge zone.
int crackRelief(int difficulty, int temaRotateN, int tryN, long long lvFailDnNFst, long long lvFailDnN,
                bool challengeZone) {
  const long long r = std::min(temaRotateN, kRotationCap);
  long long d = difficulty;
  if (tryN > 1) {
    d = challengeZone ? d - 3 : d - lvFailDnN + 1;
  } else if (r == 0) {
    d = d - lvFailDnNFst + 2;
  } else {
    d = d - lvFailDnNFst - r + 1;
  }
  return static_cast<int>(std::max(d, 0LL));
}

// From stage 8, a ladder sum of 5 replays 5, and 8 or more replays 7.
int replayStage(int current, int ladderPlusOffset) {
  const int b = std::max(ladderPlusOffset, 0);
  return b < current ? b : std::max(current - 1, 0);
}

StagePick checkedStage(const std::string& zone, int wanted, const StageExists& exists, eng::Random& rng) {
  if (exists(zone, wanted)) return {zone, wanted, false};
  if (exists(zone, 0)) return {zone, drawBelow(lastExistingAtOrBelow(zone, wanted, exists), rng), false};
  // A layout without zone 1 has nowhere to wrap to; stage 0 is the safest id left.
  const int last = lastExistingAtOrBelow("1", wanted, exists);
  return {"1", last < 0 ? 0 : (last == wanted ? wanted : drawBelow(last, rng)), true};
}

}  // namespace game
