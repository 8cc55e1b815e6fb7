// The progression arithmetic of clears, restarts and breaks, case by case.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/Random.h"
#include "src/game/StageChoice.h"
#include "src/marble/BowDrag.h"
#include "src/marble/GemRule.h"

namespace {

// One row per rotation count, checked with the first argument of clearDifficultyStep fixed at 3.
// Above zero rotations the expected steps fit 3 + 2 * (R - 1) with R held at 5: R = 2 gives 5, and
// both 5 and 9 give 11.
struct StepCase {
  int rotations;
  int step;
};
class DifficultyStep : public ::testing::TestWithParam<StepCase> {};
TEST_P(DifficultyStep, GrowsWithRotationsUpToTheFifth) {
  EXPECT_EQ(game::clearDifficultyStep(3, GetParam().rotations), GetParam().step);
}
INSTANTIATE_TEST_SUITE_P(Rotations, DifficultyStep,
                         ::testing::Values(StepCase{0, 0}, StepCase{1, 3}, StepCase{2, 5}, StepCase{3, 7},
                                           StepCase{4, 9}, StepCase{5, 11}, StepCase{9, 11}));

struct ReliefCase {
  int difficulty, rotations, tries;
  bool challenge;
  int expected;
};
class CrackRelief : public ::testing::TestWithParam<ReliefCase> {};
TEST_P(CrackRelief, FollowsTheThreeCasesAndNeverGoesNegative) {
  const ReliefCase& c = GetParam();
  // The shipped terms: lv_failDnN_fst 2, lv_failDnN 1.
  EXPECT_EQ(game::crackRelief(c.difficulty, c.rotations, c.tries, 2, 1, c.challenge), c.expected);
}
// With F1 = 2 and F = 1, R = 3 on a first try gives 10 - 2 - 3 + 1 = 6, and R = 8 counts as 5,
// giving 4. The last two rows would be negative without the clamp: 2 - 2 - 5 + 1 = -4 and 1 - 3 =
// -2. Zero tries counts as a first try.
INSTANTIATE_TEST_SUITE_P(
    Cases, CrackRelief,
    ::testing::Values(ReliefCase{10, 0, 1, false, 10},  // first rotation, first try: D - F1 + 2
                      ReliefCase{10, 0, 0, false, 10},
                      ReliefCase{10, 3, 2, false, 10},  // later tries: D - F + 1
                      ReliefCase{10, 3, 2, true, 7},    // later tries in the challenge zone: D - 3
                      ReliefCase{10, 3, 1, false, 6},   // later rotation, first try: D - F1 - R + 1
                      ReliefCase{10, 8, 1, false, 4},   // R is capped at 5
                      ReliefCase{2, 5, 1, false, 0},    // clamped at 0
                      ReliefCase{1, 0, 5, true, 0}));

TEST(CrackReliefTerms, UsesTheConfiguredTerms) {
  // Raises only the first-try term: 20 - 5 + 2 = 17. The next line raises only the later-try term:
  // 20 - 4 + 1 = 17.
  EXPECT_EQ(game::crackRelief(20, 0, 1, 5, 1, false), 17);
  EXPECT_EQ(game::crackRelief(20, 0, 3, 2, 4, false), 17);
}

struct ReplayCase {
  int current, ladder, expected;
};
class Replay : public ::testing::TestWithParam<ReplayCase> {};
TEST_P(Replay, NeverAboveTheLadderElseOneStepDown) {
  EXPECT_EQ(game::replayStage(GetParam().current, GetParam().ladder), GetParam().expected);
}
// The rows fit the smaller of ladder and current - 1, floored at 0: (7, 4) gives 4, (7, 9) gives
// 6, and a ladder of -3 gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, Replay,
                         ::testing::Values(ReplayCase{7, 4, 4}, ReplayCase{7, 9, 6}, ReplayCase{0, 0, 0},
                                           ReplayCase{0, 5, 0}, ReplayCase{7, 7, 6}, ReplayCase{7, -3, 0}));

// Zones 1..9 with stages 0..last; zone "2" is longer.
game::StageExists layout(std::map<std::string, int> last) {
  // The map is captured by value because the returned predicate outlives this call's parameter.
  return [last](const std::string& zone, int stage) {
    auto it = last.find(zone);
    // The mapped number is the last existing stage, inclusive, so 14 means fifteen stages. A zone
    // without an entry has none.
    return it != last.end() && stage >= 0 && stage <= it->second;
  };
}

TEST(CheckedStage, KeepsAnExistingStage) {
  eng::Random rng(1);
  const auto pick = game::checkedStage("3", 7, layout({{"1", 14}, {"3", 14}}), rng);
  EXPECT_EQ(pick.zone, "3");
  EXPECT_EQ(pick.stage, 7);
  EXPECT_FALSE(pick.wrapped);
}

TEST(CheckedStage, PastTheLastStageDrawsFromTenToBelowTheLast) {
  // One generator serves all 200 draws; reseeding it inside the loop would repeat a single draw
  // and the set could not fill up.
  eng::Random rng(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const auto pick = game::checkedStage("2", 30, layout({{"1", 14}, {"2", 14}}), rng);
    EXPECT_EQ(pick.zone, "2");
    seen.insert(pick.stage);
  }
  EXPECT_EQ(seen, (std::set<int>{10, 11, 12, 13})) << "the last stage itself is never drawn";
}

TEST(CheckedStage, AMissingZoneWrapsToZoneOne) {
  eng::Random rng(1);
  // Stage 4 exists in zone 1, so the wrap changes only the zone. Stage 40 below does not, so it is
  // also redrawn, from 10 to 13.
  const auto kept = game::checkedStage("10", 4, layout({{"1", 14}, {"9", 14}}), rng);
  EXPECT_EQ(kept.zone, "1");
  EXPECT_EQ(kept.stage, 4);
  EXPECT_TRUE(kept.wrapped);
  const auto drawn = game::checkedStage("10", 40, layout({{"1", 14}, {"9", 14}}), rng);
  EXPECT_EQ(drawn.zone, "1");
  EXPECT_GE(drawn.stage, 10);
  EXPECT_LT(drawn.stage, 14);
}

TEST(CheckedStage, AShortZoneOrNoZoneOneNeverYieldsAMissingOrNegativeStage) {
  eng::Random rng(1);
  // Zone 4 ends at stage 6, which leaves nothing between 10 and the last stage, so the last stage
  // itself is expected.
  EXPECT_EQ(game::checkedStage("4", 20, layout({{"1", 14}, {"4", 6}}), rng).stage, 6);
  // With no zone 1 to wrap to, the fallback is zone "1", stage 0.
  const auto lost = game::checkedStage("10", 3, layout({{"9", 14}}), rng);
  EXPECT_EQ(lost.zone, "1");
  EXPECT_EQ(lost.stage, 0);
}

struct DragCase {
  eng::Vec3 pointer;
  float distance;
};
class Drag : public ::testing::TestWithParam<DragCase> {};
TEST_P(Drag, LengthIsClampedAndDirectionFollowsThePointer) {
  // The press point also stands in for the marble, so length and direction share one origin. The
  // final argument, 2, is the longest drag: a pointer 8 units away yields 2.
  const eng::Vec3 press{1, 20, 1};
  const game::BowDrag d = game::measureDrag(press, press, GetParam().pointer, 2);
  EXPECT_FLOAT_EQ(d.distance, GetParam().distance);
  EXPECT_NEAR(glm::length(d.mouseDistance), GetParam().distance, 1e-5);
  EXPECT_FLOAT_EQ(d.mouseDistance.y, 0);
}
INSTANTIATE_TEST_SUITE_P(Lengths, Drag,
                         ::testing::Values(DragCase{{1.3f, 20, 1}, 0.3f}, DragCase{{1, 20, 1.5f}, 0.5f},
                                           DragCase{{2.2f, 20, 1}, 1.2f}, DragCase{{1, 20, 9}, 2.0f},
                                           DragCase{{1, 20, 1}, 0.0f}));

TEST(DragFromMarble, LengthFromTheMarbleDirectionFromThePress) {
  const eng::Vec3 press{0, 20, 0}, marble{0, 0.5f, -1}, pointer{0.3f, 20, 0};
  const game::BowDrag d = game::measureDrag(marble, press, pointer, 2);
  // The offset from the marble is 0.3 in x and 1 in z, about 1.04 and under the limit of 2; the
  // height difference of 19.5 is left out.
  EXPECT_NEAR(d.distance, std::sqrt(0.09f + 1.0f), 1e-5) << "measured in the ground plane from the marble";
  EXPECT_NEAR(d.mouseDistance.x, d.distance, 1e-5) << "pointing from the press point";
  EXPECT_NEAR(d.mouseDistance.z, 0, 1e-6);
}

TEST(GemRule, NewcomersAlwaysGetTheBonusAndShopZonesRarely) {
  eng::Random rng(3);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(game::gemPoints(4, "5", rng), 2);
  // Sums the points above 1 and is not reset between loops, so the zero checks also ensure that
  // the last loop starts from nothing.
  int bonus = 0;
  for (int i = 0; i < 300; ++i) bonus += game::gemPoints(5, "8", rng) - 1;
  EXPECT_EQ(bonus, 0) << "stage 5 skips the coin flip and shop zones skip the later dice";
  for (int i = 0; i < 300; ++i) bonus += game::gemPoints(40, "1", rng) - 1;
  EXPECT_EQ(bonus, 0) << "no bonus past stage 29";
  for (int i = 0; i < 300; ++i) bonus += game::gemPoints(12, "1", rng) - 1;
  EXPECT_GT(bonus, 300 / 3 - 40);
  // Together the bounds are 60 and 180: 40 below 100 and 40 above 140. The multiplication must
  // come first, since 7 / 15 alone is 0 in integers.
  EXPECT_LT(bonus, 300 * 7 / 15 + 40);
}

}  // namespace
