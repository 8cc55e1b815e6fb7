/*
 * Checks the histogram's quantiles against exact ones taken from the sorted samples. Each
 * distribution draws its samples from a seeded generator, adds them to a fresh histogram and
 * compares a range of quantiles within half a percent, while the minimum and maximum must match
 * exactly. Further tests pin down empty input, values outside the bucket range, NaN, and quantiles
 * outside 0 to 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/platform/QuantileHistogram.h"

namespace {

using eng::QuantileHistogram;

// The exact answer the histogram stands in for: rank round(q * (n - 1)).
double exactQuantile(std::vector<double> v, double q) {
  // Sorts its own copy, so the caller's samples keep their order. The input must not be empty, as
  // size() - 1 would wrap around. For 1 to 1000 and q 0.5 the rank is round(499.5) = 500, which
  // holds the value 501.
  std::sort(v.begin(), v.end());
  return v[static_cast<size_t>(std::llround(q * static_cast<double>(v.size() - 1)))];
}

struct Distribution {
  std::string name;
  std::function<std::vector<double>(std::mt19937_64&)> samples;
};

std::vector<double> draw(std::mt19937_64& rng, int n, const std::function<double(std::mt19937_64&)>& one) {
  std::vector<double> v(static_cast<size_t>(n));
  for (double& x : v) x = one(rng);
  return v;
}

TEST(QuantileHistogram, QuantilesOfKnownDistributionsStayWithinHalfAPercentOfTheExactOnes) {
  const std::vector<Distribution> cases{
      {"whole milliseconds 1 to 1000, shuffled",
       [](std::mt19937_64& rng) {
         std::vector<double> v;
         for (int i = 1; i <= 1000; ++i) v.push_back(i);
         std::shuffle(v.begin(), v.end(), rng);
         return v;
       }},
      {"uniform 0.001 to 50 ms",
       [](std::mt19937_64& rng) {
         return draw(rng, 50000, [](std::mt19937_64& r) { return std::uniform_real_distribution<>(0.001, 50)(r); });
       }},
      {"exponential, mean 2 ms",
       [](std::mt19937_64& rng) {
         // The parameter is the rate, so 0.5 gives a mean of 1 / 0.5 = 2.
         return draw(rng, 100000, [](std::mt19937_64& r) { return std::exponential_distribution<>(0.5)(r); });
       }},
      {"log-normal over six decades",
       [](std::mt19937_64& rng) {
         return draw(rng, 20000, [](std::mt19937_64& r) { return std::lognormal_distribution<>(0, 3)(r); });
       }},
      {"mostly 16.7 ms frames with 3% stalls of 120 ms",
       [](std::mt19937_64& rng) {
         // The jump sits near rank 0.97: q 0.9 should read 16.7 and q 0.99 should read 120, so a
         // value in between shows up as an error.
         return draw(rng, 10000,
                     [](std::mt19937_64& r) { return std::bernoulli_distribution(0.03)(r) ? 120.0 : 16.7; });
       }},
      {"triangle counts of 100 to 200000",
       [](std::mt19937_64& rng) {
         return draw(rng, 5000, [](std::mt19937_64& r) {
           return static_cast<double>(std::uniform_int_distribution<int>(100, 200000)(r));
         });
       }},
  };
  for (const Distribution& d : cases) {
    // Seeded afresh for each case, so adding or reordering cases leaves the others' samples alone.
    // The exact answers come from the same samples, so nothing depends on how a standard library
    // implements its distributions.
    std::mt19937_64 rng(7);
    const std::vector<double> v = d.samples(rng);
    QuantileHistogram h;
    for (double x : v) h.add(x);
    ASSERT_EQ(h.count(), v.size()) << d.name;
    for (double q : {0.0, 0.01, 0.25, 0.5, 0.9, 0.99, 0.999, 1.0}) {
      const double exact = exactQuantile(v, q);
      EXPECT_NEAR(h.quantile(q), exact, exact * 0.005 + 1e-12) << d.name << ", q " << q;
    }
    double sum = 0;
    for (double x : v) sum += x;
    // The tolerance grows with the sum, not the mean: 100000 samples of mean 2 sum to about 200000
    // and allow 2e-4.
    EXPECT_NEAR(h.mean(), sum / static_cast<double>(v.size()), 1e-9 * sum) << d.name;
    EXPECT_EQ(h.min(), *std::min_element(v.begin(), v.end())) << d.name;
    EXPECT_EQ(h.max(), *std::max_element(v.begin(), v.end())) << d.name;
  }
}

TEST(QuantileHistogram, EdgesOfTheRangeReadBackAsDocumented) {
  struct Case {
    std::string name;
    std::vector<double> samples;
    double p50, p99;
    double tolerance;  // relative
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Zero tolerance demands equality. In the mixed case the samples count as 0, 0, 0, 0, 2: p50
  // takes rank 2, which is 0, and p99 takes rank round(3.96) = 4, which is 2. Below the buckets
  // the exact median would be 3e-9, but the smallest sample is expected; above them it would be
  // 6e7, but the largest is.
  const std::vector<Case> cases{
      {"nothing added", {}, 0, 0, 0},
      // The extremes are exact, so a run of equal samples reads back exactly.
      {"one sample", {3.25}, 3.25, 3.25, 0},
      {"the same frame time throughout", std::vector<double>(999, 16.667), 16.667, 16.667, 0},
      {"zeros, negatives and NaN count as 0", {0, -4, nan, 0, 2}, 0, 2, 0.005},
      // Below the resolution everything between the extremes reads as the smallest sample.
      {"below the smallest bucket", {1e-9, 2e-9, 3e-9, 4e-9}, 1e-9, 4e-9, 0},
      // Above the range everything reads as the largest sample.
      {"above the largest bucket", {5e7, 6e7, 9e9}, 9e9, 9e9, 0},
  };
  for (const Case& c : cases) {
    QuantileHistogram h;
    for (double x : c.samples) h.add(x);
    // Negatives and NaN are counted too, not dropped.
    EXPECT_EQ(h.count(), c.samples.size()) << c.name;
    EXPECT_NEAR(h.quantile(0.5), c.p50, c.p50 * c.tolerance) << c.name;
    EXPECT_NEAR(h.quantile(0.99), c.p99, c.p99 * c.tolerance) << c.name;
  }
}

TEST(QuantileHistogram, OutOfRangeQuantilesAreClampedToTheExtremes) {
  QuantileHistogram h;
  for (double x : {4.0, 1.0, 9.0, 2.5}) h.add(x);
  EXPECT_EQ(h.quantile(-1), 1.0);
  EXPECT_EQ(h.quantile(7), 9.0);
}

}  // namespace
