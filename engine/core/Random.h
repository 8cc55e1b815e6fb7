#pragma once
// The game's one random source. Seeded from the command line so that runs
// and tests repeat exactly; the draws say in their names whether the upper
// bound can come out.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Random {
public:
  explicit Random(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);

  uint32_t nextU32();
  // Uniform integer in [lo, hi], both ends possible.
  int rangeInclusive(int lo, int hi);
  // Uniform integer in [lo, hi); returns lo when the range is empty.
  int rangeExclusive(int lo, int hi);
  // Uniform float in [lo, hi], both ends possible.
  float range(float lo, float hi);
  float value() { return range(0.0f, 1.0f); }

  template <class T> const T& pick(const std::vector<T>& items) {
    return items[static_cast<size_t>(rangeExclusive(0, static_cast<int>(items.size())))];
  }

  // The generator the game uses (seeded by --seed / the driver's `seed`).
  static Random& global();

private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace eng
