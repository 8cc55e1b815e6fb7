/*
 * Checks a snake whose tail copies follow it in steps. The tails wait where they were placed until
 * the head has crawled a set distance; the follower then moves its anchor posiOrig to the head's
 * spot, and the first tail closes up on it, each later one on the nearest tail ahead. Tests watch
 * posiOrig to learn when that happens and compare tail positions before and after.
 */
#include "HazardFixture.h"
#include "src/objects/snakeFollower.h"

namespace hazardtest {
namespace {

using game::snakeFollower;

// The shipped follower snake: its head crawls down the tube at 2.5 a second
// and three tail copies wait behind it.
class SnakeFollowerTest : public HazardTest {
protected:
  eng::GameObject* snake = nullptr;
  snakeFollower* follower = nullptr;
  const eng::Vec3 start{0, 1, 100};

  void SetUp() override {
    HazardTest::SetUp();
    snake = spawn("rr_snakeFollow", start);
    ASSERT_NE(snake, nullptr);
    follower = snake->getComponent<snakeFollower>();
    ASSERT_NE(follower, nullptr);
    // The tail copies are there only once a frame has run, and the tests index all three of them.
    frames(1);
    ASSERT_EQ(follower->children.size(), 3u);
  }
  eng::Transform& tail(size_t i) const { return *follower->children[i]; }
  eng::Vec3 at(size_t i) const { return tail(i).position(); }
  // Runs frames until the follow routine has started `times` times in all.
  void untilAnchorMoves(int times) {
    // The cap of 1800 frames is 30 seconds; at 2.5 units a second the 5 units for one move take
    // about 120 frames, so the cap only ends a run that is stuck.
    for (int f = 0; f < 60 * 30 && anchorMoves_ < times; ++f) {
      const eng::Vec3 before = follower->posiOrig;
      frames(1);
      if (follower->posiOrig != before) ++anchorMoves_;
    }
    ASSERT_EQ(anchorMoves_, times);
  }

private:
  int anchorMoves_ = 0;
};

TEST_F(SnakeFollowerTest, PlacesATailCopyBehindTheHeadAtGapsThatDouble) {
  eng::GameObject* basic = eng::find("basic");
  // Measured from the head; between neighbours the gaps are 3, 3 and 6.
  const float offsets[] = {3, 6, 12};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(at(i).x, start.x) << i;
    EXPECT_EQ(at(i).y, start.y) << i;
    EXPECT_NEAR(at(i).z, start.z + offsets[i], 1e-4f) << i;
    EXPECT_TRUE(tail(i).gameObject().activeInHierarchy()) << i << ": the copy of a hidden template shows";
    EXPECT_EQ(tail(i).parent(), &basic->transform()) << i;
  }
  EXPECT_EQ(follower->posiOrig, start);
}

TEST_F(SnakeFollowerTest, TailsHoldUntilTheHeadHasCrawledFarThenCloseUpOnIt) {
  const eng::Vec3 placed[] = {at(0), at(1), at(2)};
  // 4.75 units crawled: not yet far enough.
  frames(114);
  EXPECT_LT(follower->distan, follower->distanFmoved);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(at(i), placed[i]) << i;

  untilAnchorMoves(1);
  EXPECT_EQ(follower->posiMoved, start);
  EXPECT_LT(follower->posiOrig.z, start.z - follower->distanFmoved + 0.1f);
  const eng::Vec3 mark = follower->posiOrig;
  frames(1);
  EXPECT_LT(at(0).z, placed[0].z) << "the first tail heads for the spot the head left";
  EXPECT_NEAR(glm::distance(at(0), placed[0]), follower->moveUnitsPerSecond / 60 * 2, 1e-3f)
      << "it closes at its own speed";
  // Before the head has crawled on another 5, every tail has caught up.
  frames(100);
  // Some 101 frames at 2.5 units a second are 4.2 units, short of the next 5, so the anchor must
  // still be the same.
  EXPECT_EQ(follower->posiOrig, mark);
  EXPECT_LE(glm::distance(at(0), mark), 1.0f);
  EXPECT_LE(glm::distance(at(1), at(0)), 1.0f);
  EXPECT_LE(glm::distance(at(2), at(1)), 1.0f);
  const eng::Vec3 settled = at(2);
  frames(10);
  EXPECT_EQ(at(2), settled) << "caught-up tails hold still";
}

TEST_F(SnakeFollowerTest, ALostTailLeavesTheOthersFollowingAndTheSnakeTakesItsTailsWithIt) {
  untilAnchorMoves(1);
  frames(2);
  eng::destroy(&tail(1).gameObject());
  frames(200);
  // Checked first because at() follows these references without looking.
  ASSERT_TRUE(follower->children[0] && follower->children[2]);
  EXPECT_FALSE(follower->children[1]);
  EXPECT_LE(glm::distance(at(0), follower->posiOrig), 1.0f);
  EXPECT_LE(glm::distance(at(2), at(0)), 1.0f) << "the last tail follows the nearest one left ahead of it";

  // Copies are taken because the follower goes away with the snake and its list can no longer be
  // read.
  const eng::Ref<eng::Transform> first = follower->children[0];
  const eng::Ref<eng::Transform> last = follower->children[2];
  eng::destroy(snake);
  frames(2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(last);
}

}  // namespace
}  // namespace hazardtest
