#include "engine/core/Random.h"

namespace eng {

// PCG32 (XSH RR): small, fast and identical on every platform, unlike the
// standard library's distributions.
void Random::reseed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  nextU32();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  nextU32();
}

uint32_t Random::nextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::rangeInclusive(int lo, int hi) {
  if (hi < lo) return lo;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // Rejection keeps every value equally likely.
  const uint64_t limit = (0x100000000ULL / span) * span;
  uint64_t r;
  do {
    r = nextU32();
  } while (r >= limit);
  return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

int Random::rangeExclusive(int lo, int hi) { return hi <= lo ? lo : rangeInclusive(lo, hi - 1); }

float Random::range(float lo, float hi) {
  // Dividing by 2^32 - 1 makes both ends reachable.
  const double u = static_cast<double>(nextU32()) / 4294967295.0;
  return static_cast<float>(lo + (static_cast<double>(hi) - lo) * u);
}

Random& Random::global() {
  static Random r(1);
  return r;
}

}  // namespace eng
