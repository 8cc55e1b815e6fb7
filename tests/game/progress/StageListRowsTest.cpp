/*
 * Checks the arithmetic that places rows in a scrolling list and picks the rows to show. World y
 * falls as the row number grows, and list units are scaled to world units before they are compared
 * with the view.
 */
#include <gtest/gtest.h>

#include "src/progress/StageListRows.h"

namespace {

// 10 rows of 200 units every 250, 50 above the first; one unit is two world units.
constexpr game::StageListRows kRows{10, 250, 200, 50};
constexpr float kUnit = 2;
constexpr float kTop = 3000;  // the content's top, in world units

// Row 0 has its centre 50 + 100 units down, and each later row 250 more. The height ends with the
// last row's own 200 and a second pad, which makes 2550.
TEST(StageListRows, RowCentresStepDownByThePitchFromThePad) {
  EXPECT_FLOAT_EQ(kRows.rowCentreWorldY(0, kTop, kUnit), kTop - kUnit * 150);
  EXPECT_FLOAT_EQ(kRows.rowCentreWorldY(3, kTop, kUnit), kTop - kUnit * (50 + 750 + 100));
  EXPECT_FLOAT_EQ(kRows.contentHeight(), 50 + 9 * 250 + 200 + 50);
}

struct ViewCase {
  const char* what;
  float viewLo, viewHi, margin;
  int first, last;
};

class RowsInView : public ::testing::TestWithParam<ViewCase> {};

TEST_P(RowsInView, CoversEveryRowTouchingTheBandAndNoRowOutsideTheList) {
  const ViewCase c = GetParam();
  const game::RowSpan s = game::rowsInView(kRows, kTop, kUnit, c.viewLo, c.viewHi, c.margin);
  EXPECT_EQ(s.first, c.first) << c.what;
  EXPECT_EQ(s.last, c.last) << c.what;
  // Every row whose rect meets the band is in the span.
  for (int i = 0; i < kRows.count; ++i) {
    const float centre = kRows.rowCentreWorldY(i, kTop, kUnit);
    const bool meets = centre + kUnit * 100 > c.viewLo - c.margin && centre - kUnit * 100 < c.viewHi + c.margin;
    if (meets) {
      EXPECT_TRUE(s.contains(i)) << c.what << ": row " << i;
    }
  }
}

// The span may be wider than the rows that meet the band. With its margin the middle case covers
// -500 to 1500, which rows 3 to 6 meet, and 2 to 7 is expected. An empty span has last one below
// first, as in 10 and 9.
INSTANTIATE_TEST_SUITE_P(
    Stages, RowsInView,
    ::testing::Values(ViewCase{"the top of the list", kTop - 1000, kTop, 0, 0, 2},
                      ViewCase{"the middle, widened", kTop - 3000, kTop - 2000, 500, 2, 7},
                      ViewCase{"below the last row", kTop - 9000, kTop - 8000, 0, 10, 9},
                      ViewCase{"above the first row", kTop + 500, kTop + 1500, 0, 0, -1},
                      ViewCase{"the whole list", kTop - 6000, kTop, 0, 0, 9}));

TEST(StageListRows, EmptyOrUnplacedListShowsNothing) {
  EXPECT_TRUE(game::rowsInView({0, 250, 200, 50}, kTop, kUnit, 0, kTop, 0).empty());
  EXPECT_TRUE(game::rowsInView(kRows, kTop, 0, 0, kTop, 0).empty());
}

}  // namespace
