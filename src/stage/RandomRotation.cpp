// The random stage rotation of the controller: the counters up to the top
// stage in a shuffled order, handed one by one to the builder.
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"

namespace game {
namespace {
// Every fifth counter is a boss stage, which the rotation leaves out.
constexpr int kSkippedEvery = 5;
// Below this top stage there is no index from 1 to ranLength - 1 to play.
constexpr int kFewestCounters = 2;
}  // namespace

void Gcont::prepareRotation(int top) {
  ranLength = top;
  ranArr.assign(static_cast<size_t>(ranLength) + 1, 0);
  std::iota(ranArr.begin(), ranArr.end(), 1);
  eng::Random& rng = eng::Random::global();
  for (int i = 0; i < ranLength; ++i)
    std::swap(ranArr[static_cast<size_t>(i)], ranArr[static_cast<size_t>(rng.rangeInclusive(i, ranLength))]);
  ranrangOk = true;
}

void Gcont::rere() {
  ranN = 1;
  ranrangOk = false;
  ranrxml();
}

void Gcont::ranrxml() {
  eventCon* ec = eventCon::instance();
  if (!ec) return;
  if (ec->stgnTop < kFewestCounters) {
    eng::log::warn("the random rotation needs a top stage of at least {} (it is {})", kFewestCounters, ec->stgnTop);
    return;
  }
  for (;;) {
    if (!ranrangOk) prepareRotation(ec->stgnTop);
    while (ranN < ranLength && ranArr[static_cast<size_t>(ranN)] % kSkippedEvery == 0) ++ranN;
    if (ranN >= ranLength || ranArr[static_cast<size_t>(ranN)] == ec->stgn) {
      // Used up, or it would replay the counter just played: shuffle afresh.
      ranN = 1;
      ranrangOk = false;
      continue;
    }
    ec->stgn = ranArr[static_cast<size_t>(ranN)];
    rxml(ec->stgn);
    ++ranN;
    return;
  }
}

}  // namespace game
