/*
 * Checks the shuffled order in which stages are played, by starting a rotation and then stepping
 * through it until it is used up. The random generator is given a fixed seed before the game
 * starts, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "tests/game/GameRuntime.h"

namespace {

class RotationTest : public ::testing::Test {
protected:
  std::unique_ptr<eng::Scene> scene;
  void SetUp() override {
    gametest::resetGameRuntime();
    eng::Random::global().reseed(7);
    scene = gametest::startShippedGame();
  }
  void TearDown() override { gametest::unloadGameScene(scene); }
  static game::Gcont& gc() { return *game::Gcont::instance(); }
  static game::eventCon& ec() { return *game::eventCon::instance(); }
};

// Every counter the shuffle puts at indexes 1 to ranLength - 1, except
// multiples of 5, is played exactly once, never twice in a row.
TEST_F(RotationTest, PlaysEachReachableCounterOnce) {
  for (int top : {2, 12, 30}) {
    SCOPED_TRACE(top);
    ec().stgnTop = top;
    ec().stgn = 0;
    gc().rere();
    // A copy, so that a reshuffle during the steps below shows up as a difference.
    const std::vector<int> order = gc().ranArr;
    ASSERT_EQ(gc().ranLength, top);
    ASSERT_EQ(order.size(), static_cast<size_t>(top) + 1);
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), order.size()) << "the shuffle holds each counter once";
    // With no duplicates and top + 1 entries, a smallest value of 1 and a largest of top + 1 prove
    // that the order holds each counter from 1 to top + 1.
    EXPECT_EQ(*std::min_element(order.begin(), order.end()), 1);
    EXPECT_EQ(*std::max_element(order.begin(), order.end()), top + 1);

    std::multiset<int> expected;
    // Skips both ends of the order: with top 12 there are 13 entries, and indexes 0 and 12 are
    // never played.
    for (int i = 1; i < top; ++i)
      if (order[static_cast<size_t>(i)] % 5 != 0) expected.insert(order[static_cast<size_t>(i)]);
    // Starting the rotation already plays its first counter, so that one is counted before any
    // step.
    std::multiset<int> played{ec().stgn};
    int previous = ec().stgn;
    while (played.size() < expected.size()) {
      gc().ranrxml();
      ASSERT_EQ(gc().ranArr, order) << "reshuffled before the rotation was used up";
      EXPECT_NE(ec().stgn, previous);
      previous = ec().stgn;
      played.insert(ec().stgn);
    }
    EXPECT_EQ(played, expected);
    // Used up: the next call shuffles afresh and still never repeats the last counter.
    gc().ranrxml();
    EXPECT_NE(ec().stgn, previous);
    EXPECT_NE(ec().stgn % 5, 0);
  }
}

TEST_F(RotationTest, BelowTwoStagesThereIsNothingToRotate) {
  for (int top : {0, 1}) {
    // The counter is set to 1 beforehand, so finding it unchanged shows that no stage was picked.
    ec().stgnTop = top;
    ec().stgn = 1;
    gc().rere();
    EXPECT_EQ(ec().stgn, 1);
    EXPECT_FALSE(gc().ranrangOk);
  }
}

}  // namespace
