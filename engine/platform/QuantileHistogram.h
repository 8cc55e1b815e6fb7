#pragma once
// Streaming quantiles of non-negative samples in fixed memory: samples fall
// into buckets spaced by a constant ratio, so any quantile is read back within
// about half a percent of the exact one however long the run. Count, sum,
// minimum and maximum are kept exactly.
#include <array>
#include <cstdint>

namespace eng {

class QuantileHistogram {
public:
  // Samples at or below kSmallest share the first bucket; those above
  // kLargest share the last. Both read back clamped to the exact extremes.
  static constexpr double kSmallest = 1e-5;
  static constexpr double kLargest = 1e7;
  // Ratio between neighbouring bucket edges.
  static constexpr double kRatio = 1.01;

  // Negative and NaN samples count as 0.
  void add(double sample);

  std::uint64_t count() const { return count_; }
  double mean() const;
  double min() const { return count_ ? min_ : 0.0; }
  double max() const { return count_ ? max_ : 0.0; }
  // The sample of rank round(q * (count - 1)) in sorted order, approximately;
  // q is clamped to [0, 1]; the first and last ranks are exact. 0 when empty.
  double quantile(double q) const;

private:
  static constexpr int kBuckets = 2779;  // ceil(ln(kLargest / kSmallest) / ln(kRatio)) + 2
  static int bucketOf(double sample);
  static double lowerEdge(int bucket);

  std::array<std::uint64_t, kBuckets> buckets_{};
  std::uint64_t count_ = 0;
  double sum_ = 0;
  double min_ = 0, max_ = 0;
};

}  // namespace eng
