/*
 * Checks the price of a stage against known values, given the stage, an allowance and a price to
 * fall back on.
 */
#include <gtest/gtest.h>

#include "src/progress/LockPrice.h"

namespace {

struct PriceCase {
  int stage;
  int allowance;
  int price;
};

class LockPrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(LockPrice, FollowsTheTableAndTruncatesHalfTheTensAndUnits) {
  const PriceCase c = GetParam();
  EXPECT_EQ(game::lockPrice(c.stage, c.allowance, -99), c.price) << "stage " << c.stage;
}

// The allowance is added in full: 9 lifts stage 20 from -4 to 5. Stage 55 shows the truncation:
// half of it is 27, and 27 less 22 is 5. Stage 9999 counts only its 99, so 49 less 22 is 27.
INSTANTIATE_TEST_SUITE_P(
    Stages, LockPrice,
    ::testing::Values(PriceCase{10, 7, 1}, PriceCase{20, 0, -4}, PriceCase{20, 9, 5}, PriceCase{30, 0, -2},
                      PriceCase{40, 7, 25}, PriceCase{50, 6, 6}, PriceCase{55, 0, 5}, PriceCase{60, 0, 8},
                      PriceCase{99, 0, 27}, PriceCase{100, 0, 28}, PriceCase{150, 0, 28}, PriceCase{151, 0, 3},
                      PriceCase{101, 2, 5}, PriceCase{9999, 0, 27},
                      // Stages the table leaves alone keep the price the panel had.
                      PriceCase{0, 0, -99}, PriceCase{15, 3, -99}, PriceCase{45, 0, -99}));

}  // namespace
