// The basic boss's arithmetic and its bar: scaled hit points, coins and bonus
// rounded half to even, toughening by stars, growth on hits and the bar width.
#include <gtest/gtest.h>

#include "src/boss/BossNumbers.h"
#include "src/boss/BossPose.h"
#include "src/boss/hpBar.h"

namespace game {
namespace {

// The expected values follow scale × base × 10 for hit points, scale × 30 for coins and scale ×
// 100 for the bonus, so the base count affects hit points alone.
TEST(BossNumbers, SizeScalesHitPointsCoinsAndBonusRoundingHalfToEven) {
  struct Case {
    float scale;
    int baseHp;
    int hp, coins, bonus;
  };
  // Scales such as 0.125 and 0.375 are exact in binary, so their halves are true ties. Rounding
  // halves upward would give 3 instead of 2 hit points and 13 instead of 12 bonus in the third
  // row.
  const Case cases[] = {
      {0.22f, 3, 7, 7, 22},     // 6.6 -> 7, 6.6 -> 7
      {0.25f, 3, 8, 8, 25},     // 7.5 -> 8, 7.5 -> 8
      {0.125f, 2, 2, 4, 12},    // 2.5 -> 2, 3.75 -> 4, 12.5 -> 12
      {0.375f, 2, 8, 11, 38},   // 7.5 -> 8, 11.25 -> 11, 37.5 -> 38
      {0.5f, 5, 25, 15, 50},
      {1.0f, 3, 30, 30, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(bossnum::scaledHitPoints(c.scale, c.baseHp), c.hp);
    EXPECT_EQ(bossnum::coinsToDrop(c.scale), c.coins);
    EXPECT_EQ(bossnum::defeatBonus(c.scale), c.bonus);
  }
}

TEST(BossNumbers, StarsToughenOnlyFromOneStarUp) {
  struct Case {
    int stars;
    bossnum::Toughness want;
  };
  // One star raises hit points from 3 to 4 and speed to 0.27; the second gives 5 hit points and
  // raises spd to 0.3; a third changes nothing more. Zero and negative counts return the
  // configured values untouched.
  const bossnum::Toughness configured{3, 0.2f, 0.2f};
  const Case cases[] = {
      {-1, configured}, {0, configured}, {1, {4, 0.27f, 0.2f}}, {2, {5, 0.27f, 0.3f}}, {3, {5, 0.27f, 0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    const bossnum::Toughness got = bossnum::toughen(c.stars, configured);
    EXPECT_EQ(got.hp, c.want.hp);
    EXPECT_FLOAT_EQ(got.speed, c.want.speed);
    EXPECT_FLOAT_EQ(got.spd, c.want.spd);
  }
}

// A draw of 0 grows and 1 shrinks, by 0.6 of the first size each time: 0.2 + 0.12 = 0.32. The size
// is stepped from its current value, not computed from reco, which is why a count of -4 at size
// 0.2 still grows to 0.32 with a count of -3.
TEST(BossNumbers, HitsGrowOrShrinkWithinOneToTwoPointEightTimesTheScale) {
  struct Case {
    bossnum::Growth before;
    int draw;
    bossnum::Growth after;
  };
  const float is = 0.2f;
  const Case cases[] = {
      {{0.2f, 0}, 0, {0.32f, 1}},   // grows
      {{0.2f, 0}, 1, {0.2f, -1}},   // shrinking never goes below the first size
      {{0.32f, 1}, 1, {0.2f, 0}},
      {{0.44f, 2}, 0, {0.56f, 3}},  // the third net growth: 2.8 times
      {{0.56f, 3}, 0, {0.44f, 2}},  // after three, a hit always shrinks
      {{0.2f, -4}, 0, {0.32f, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before.size << " " << c.before.reco << " draw " << c.draw);
    const bossnum::Growth got = bossnum::afterHit(c.before, is, c.draw);
    EXPECT_NEAR(got.size, c.after.size, 1e-6);
    EXPECT_EQ(got.reco, c.after.reco);
  }
}

// The size ratio is taken in tenths, rounded half to even, and multiplies the speed: 0.56 / 0.2 is
// 28 tenths, so 0.2 becomes 0.56, and 18 tenths of 0.27 make 0.486.
TEST(BossNumbers, WalkSpeedFollowsWholeTenthsOfTheSizeRatio) {
  struct Case {
    float size, isSize, speed, want;
  };
  const Case cases[] = {
      {0.2f, 0.2f, 0.2f, 0.2f}, {0.32f, 0.2f, 0.2f, 0.32f}, {0.56f, 0.2f, 0.2f, 0.56f},
      {0.25f, 0.2f, 0.2f, 0.24f},  // 12.5 tenths -> 12
      {0.35f, 0.2f, 0.27f, 0.486f},  // 17.5 tenths -> 18
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    EXPECT_NEAR(bossnum::walkSpeed(c.size, c.isSize, c.speed), c.want, 1e-5);
  }
}

TEST(BossNumbers, RockDamageIsSpeedTimesMassTimesAFifth) {
  struct Case {
    float speed, mass;
    int want;
  };
  // The second row works out at 5 × 2.5 / 5 = 2.5 and must give 2, so a fraction of one half does
  // not round up.
  const Case cases[] = {{10, 2, 4}, {5, 2.5f, 2}, {7.5f, 2, 3}, {0, 5, 0}, {1, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(bossnum::rockDamage(c.speed, c.mass), c.want) << c.speed << " " << c.mass;
}

// The width is full × acthp / orhp, as in 6 × 2 / 4 = 3, with the hit points left passed before
// the full count.
TEST(HpBarWidth, FollowsTheShareOfHitPointsLeft) {
  struct Case {
    float full;
    int acthp, orhp;
    float want;
  };
  const Case cases[] = {
      {6, 7, 7, 6},  {6, 2, 4, 3}, {6, 1, 4, 1.5f}, {6, 0, 4, 0},
      {6, -3, 4, 0},  // an overkill empties the bar instead of mirroring it
      {6, 3, 0, 0},   // a bar never filled shows nothing rather than a division by zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.acthp << "/" << c.orhp);
    EXPECT_FLOAT_EQ(hpBar::barWidth(c.full, c.acthp, c.orhp), c.want);
  }
}

TEST(BossPose, TiltAndFallAreReadOnTheQuaternion) {
  struct Case {
    eng::Vec3 euler;
    bool tilted, over;
  };
  // The rows bracket two limits: tilt begins between 10 and 12 degrees, in either direction, and a
  // fall between 34 and 36.
  const Case cases[] = {
      {{10, 0, 0}, false, false}, {{12, 0, 0}, true, false}, {{0, 0, -12}, true, false},
      {{34, 0, 0}, true, false},  {{36, 0, 0}, true, true},   {{0, 0, 90}, true, true},
      {{0, 170, 0}, false, false},  // a turn about the vertical is no tilt
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << " " << c.euler.y << " " << c.euler.z);
    const eng::Quat q = eng::quatFromEuler(c.euler);
    EXPECT_EQ(bosspose::tilted(q), c.tilted);
    EXPECT_EQ(bosspose::knockedOver(q), c.over);
    // Whatever the pose, even one lying at 90 degrees, its righted rotation must pass the upright
    // check, or a righting boss would have no valid pose to end in.
    EXPECT_EQ(bosspose::upright(bosspose::uprightOf(q)), true);
  }
}

TEST(BossPose, FacingComparesYawsAsPlainNumbers) {
  struct Case {
    float a, b;
    bool facing;
  };
  // The tolerance lies between 2.5 and 3.5 degrees. Yaws of 359 and 1 are two degrees apart on the
  // circle but 358 apart as numbers, so they do not count as facing.
  const Case cases[] = {{10, 12, true}, {10, 13.5f, false}, {359, 1, false}, {180, 177.5f, true}};
  for (const Case& c : cases)
    EXPECT_EQ(bosspose::facing(eng::quatFromEuler({0, c.a, 0}), eng::quatFromEuler({0, c.b, 0})), c.facing)
        << c.a << " " << c.b;
}

}  // namespace
}  // namespace game
