/*
 * Counts samples in geometrically spaced buckets and answers a quantile by walking the counts up
 * to the wanted rank, with the exact extremes bounding the result.
 */
#include "engine/platform/QuantileHistogram.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
const double kLogRatio = std::log(QuantileHistogram::kRatio);
}  // namespace

int QuantileHistogram::bucketOf(double sample) {
  if (sample <= kSmallest) return 0;
  if (sample > kLargest) return kBuckets - 1;
  // Bucket i holds samples above kSmallest * kRatio^(i-1) up to kSmallest * kRatio^i, so 1.005e-5
  // gives ceil(0.501) = 1.
  const int i = static_cast<int>(std::ceil(std::log(sample / kSmallest) / kLogRatio));
  return std::clamp(i, 1, kBuckets - 2);
}

double QuantileHistogram::lowerEdge(int bucket) { return kSmallest * std::exp(kLogRatio * (bucket - 1)); }

void QuantileHistogram::add(double sample) {
  // The negated test also catches NaN, which fails every comparison.
  if (!(sample > 0)) sample = 0;
  ++buckets_[static_cast<size_t>(bucketOf(sample))];
  min_ = count_ ? std::min(min_, sample) : sample;
  max_ = count_ ? std::max(max_, sample) : sample;
  ++count_;
  sum_ += sample;
}

double QuantileHistogram::mean() const { return count_ ? sum_ / static_cast<double>(count_) : 0.0; }

double QuantileHistogram::quantile(double q) const {
  if (count_ == 0) return 0;
  q = std::clamp(q, 0.0, 1.0);
  const auto rank = static_cast<std::uint64_t>(std::llround(q * static_cast<double>(count_ - 1)));
  // The extremes are known exactly.
  if (rank == 0) return min_;
  if (rank == count_ - 1) return max_;
  std::uint64_t seen = 0;
  int bucket = 0;
  for (; bucket < kBuckets - 1; ++bucket) {
    seen += buckets_[static_cast<size_t>(bucket)];
    // Rank is zero-based: with counts 2 and 3, rank 2 passes bucket 0 (2 > 2 fails) and stops in
    // bucket 1.
    if (seen > rank) break;
  }
  if (bucket == kBuckets - 1) return max_;
  // The geometric middle of the bucket is within half a step of any sample in it.
  const double middle = bucket == 0 ? 0.0 : lowerEdge(bucket) * std::sqrt(kRatio);
  return std::clamp(middle, min_, max_);
}

}  // namespace eng
