// How a zone boss toughens with its stored level and what its defeat is worth.
#include <gtest/gtest.h>

#include "src/boss/ZoneBossLevel.h"

namespace game {
namespace {

constexpr zonelevel::Strength kBase{15, 0.2f, 20, 5};

TEST(ZoneBossLevel, EachLevelAddsHitPointsSpeedAndTurningAndShortensPauses) {
  struct Case {
    int lv;
    zonelevel::Strength want;
  };
  const Case cases[] = {
      {0, {15, 0.2f, 20, 5}},        // never beaten: the configured values
      {1, {17, 0.5f, 23, 4.7f}},     // one defeat later
      {2, {19, 0.8f, 26, 4.4f}},     // the ice boss beaten twice
      {16, {47, 5.0f, 68, 0.2f}},    // the last level with a pause left
      {17, {49, 5.3f, 71, 0.0f}},    // 5 - 5.1 would be negative: held at 0
      {40, {95, 12.2f, 140, 0.0f}},  // and stays there
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    const zonelevel::Strength got = zonelevel::grown(kBase, c.lv);
    EXPECT_EQ(got.hp, c.want.hp);
    EXPECT_NEAR(got.speed, c.want.speed, 1e-4);
    EXPECT_NEAR(got.rotateSpd, c.want.rotateSpd, 1e-4);
    EXPECT_NEAR(got.attckSpd, c.want.attckSpd, 1e-4);
    EXPECT_GE(got.attckSpd, 0.0f);
  }
}

TEST(ZoneBossLevel, GrowthStartsFromTheAuthoredBaseNotTheDefaults) {
  const zonelevel::Strength got = zonelevel::grown({40, 1.0f, 10, 2}, 3);
  EXPECT_EQ(got.hp, 46);
  EXPECT_NEAR(got.speed, 1.9f, 1e-4);
  EXPECT_NEAR(got.rotateSpd, 19.0f, 1e-4);
  EXPECT_NEAR(got.attckSpd, 1.1f, 1e-4);
}

TEST(ZoneBossLevel, DefeatBonusRoundsHalfToEvenAndLoudnessCapsAtOne) {
  struct Case {
    float scale;
    int bonus;
    float loudness;
  };
  const Case cases[] = {
      {1.0f, 500, 1.0f},
      {0.22f, 110, 1.0f},
      {0.11f, 55, 0.5f},
      {0.001f, 0, 0.001f / 0.22f},  // 0.5 -> 0
      {0.003f, 2, 0.003f / 0.22f},  // 1.5 -> 2
      {0.005f, 2, 0.005f / 0.22f},  // 2.5 -> 2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scale);
    EXPECT_EQ(zonelevel::defeatBonus(c.scale), c.bonus);
    EXPECT_NEAR(zonelevel::loudness(c.scale), c.loudness, 1e-6);
  }
}

TEST(ZoneBossLevel, BlastSizeDependsOnWhichBossFell) {
  struct Case {
    const char* name;
    float scale;
    float size;
  };
  const Case cases[] = {
      {"buildUp_Forest_boss", 2.0f, 0.4f},
      {"buildUp_Ice_Boss", 0.5f, 0.025f},
      {"buildUp_ancient_boss", 2.0f, 4.0f},
      {"omega_alien", 2.0f, 0.12f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(zonelevel::blastSize(c.name, c.scale), c.size, 1e-6);
  }
}

}  // namespace
}  // namespace game
