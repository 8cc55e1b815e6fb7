/*
 * Checks what the save methods of `ec()` change in memory and in the settings store: top stage,
 * best score, zone rotation and volumes. The tests launch the scene first, overwrite fields, then
 * call a save, so the values loaded at start do not decide the outcome. Most tests read the store
 * in memory; the full save closes and reopens it on disk.
 */
#include "SpineFixture.h"

#include <unistd.h>

#include <filesystem>

#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "src/game/SceneAccess.h"

namespace spinetest {
namespace {

enum class Save { DTsave1, DtsaveTt, DtsaveTtClr };

// `imsi` is the stage being saved and `top` the highest stage before the save.
struct TopCase {
  Save save;
  int imsi;
  int top;
  int expected;
};

class TopStageRule : public SpineTest, public ::testing::WithParamInterface<TopCase> {};

// The three saves share one rule: the top becomes `imsi` only if `imsi` is larger and at most
// 9999. `DTsave1` leaves the store alone, while the other two also write it.
TEST_P(TopStageRule, RaisesTheTopStageUpToTheCap) {
  const TopCase& c = GetParam();
  launch();
  ec().stgnImsi = c.imsi;
  ec().stgnTop = c.top;
  switch (c.save) {
    case Save::DTsave1: ec().DTsave1(); break;
    case Save::DtsaveTt: ec().DtsaveTt(); break;
    case Save::DtsaveTtClr: ec().DtsaveTtClr(); break;
  }
  EXPECT_EQ(ec().stgnTop, c.expected);
  if (c.save == Save::DTsave1) {
    EXPECT_FALSE(store().lookup("stgnTop").has_value()) << "DTsave1 only updates memory";
  } else {
    EXPECT_EQ(store().getInt("stgnTop"), c.expected);
    // `stgn` is stored without the cap: for `imsi` 10000 the store holds 10000 although the top
    // stays 50.
    EXPECT_EQ(store().getInt("stgn"), c.imsi);
  }
}

// 9999 is the last value accepted, and 10000 and 99999 are ignored rather than clamped. Around a
// top of 50, 51 raises it while 50 and 49 do not.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, TopStageRule,
    ::testing::Values(TopCase{Save::DTsave1, 10000, 50, 50}, TopCase{Save::DtsaveTt, 10000, 50, 50},
                      TopCase{Save::DtsaveTtClr, 10000, 50, 50}, TopCase{Save::DTsave1, 9999, 50, 9999},
                      TopCase{Save::DtsaveTt, 9999, 9999, 9999}, TopCase{Save::DtsaveTtClr, 99999, 12, 12},
                      TopCase{Save::DTsave1, 51, 50, 51}, TopCase{Save::DtsaveTt, 50, 50, 50},
                      TopCase{Save::DtsaveTtClr, 50, 50, 50}, TopCase{Save::DtsaveTt, 49, 50, 50},
                      TopCase{Save::DTsave1, 49, 50, 50}));

struct ScoreCase {
  int best;
  int score;
  bool record;
  const char* scoreText;
  const char* badge;
};

class ScoreDisplay : public SpineTest, public ::testing::WithParamInterface<ScoreCase> {};

// A record must beat both the old best and 300. A score of 300 over a best of 250 fails the second
// test, and 301 over 301 fails the first. Without a record `Bscore` keeps the old best, and the
// badge shows it with its animator disabled.
TEST_P(ScoreDisplay, ShowsARecordOnlyAboveThreeHundred) {
  const ScoreCase& c = GetParam();
  launch([&](eng::SettingsStore& s) { s.setInt("Bscore", c.best); });
  ec().score = c.score;
  ec().ptup();
  EXPECT_EQ(textAt("Canvas/Score"), c.scoreText);
  ASSERT_NE(at("newrcd"), nullptr) << "the badge is shown in both cases";
  EXPECT_EQ(textAt("newrcd"), c.badge);
  EXPECT_EQ(ec().bscr, c.record);
  EXPECT_EQ(ec().Bscore, c.record ? c.score : c.best);
  auto* anim = at("newrcd")->getComponent(std::string_view("Animator"));
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->enabled(), c.record);
}

INSTANTIATE_TEST_SUITE_P(Scores, ScoreDisplay,
                         ::testing::Values(ScoreCase{250, 300, false, "300", "Best 250"},
                                           ScoreCase{250, 301, true, "301", "New Record!"},
                                           ScoreCase{500, 120, false, "120", "Best 500"},
                                           ScoreCase{301, 301, false, "301", "Best 301"}));

// `ptup` needs more than 300 for a record, but `DtsaveTt` only compares with the best. So 300 over
// 250 is passed over by the first and taken by the second.
TEST_F(SpineTest, AScoreNotShownAsARecordBecomesTheBestAtTheNextSave) {
  launch([](eng::SettingsStore& s) { s.setInt("Bscore", 250); });
  ec().score = 300;
  ec().ptup();
  EXPECT_EQ(ec().Bscore, 250);
  ec().DtsaveTt();
  EXPECT_EQ(ec().Bscore, 300);
  EXPECT_EQ(store().getInt("Bscore"), 300);
}

struct RotationCase {
  int storedTop;  // -1: never stored
  const char* zone;
  int expectedTop;
  int expectedRotations;
};

class ZoneRotation : public SpineTest, public ::testing::WithParamInterface<RotationCase> {};

// The zone is compared with the stored `temaTopN`, and a lower one counts as a wrap. From 9 to 3
// the count goes from 2 to 3; rising or staying equal leaves it at 2. The stored value then
// follows the current zone, even downwards.
TEST_P(ZoneRotation, CountsAWrapWhenTheZoneFalls) {
  const RotationCase& c = GetParam();
  launch([&](eng::SettingsStore& s) {
    s.setInt("temaRotateN", 2);
    // The key stays absent for -1, so zone "0" against nothing stored must not count as a wrap.
    if (c.storedTop >= 0) s.setInt("temaTopN", c.storedTop);
  });
  gc().temaN = c.zone;
  ec().gemVc = 4;
  ec().DtsaveTtClr();
  EXPECT_EQ(store().getInt("temaTopN"), c.expectedTop);
  EXPECT_EQ(ec().temaRotateN, c.expectedRotations);
  EXPECT_EQ(store().getInt("temaRotateN"), c.expectedRotations);
  EXPECT_EQ(ec().gemVc, 0);
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneRotation,
                         ::testing::Values(RotationCase{9, "3", 3, 3}, RotationCase{3, "9", 9, 2},
                                           RotationCase{5, "5", 5, 2}, RotationCase{-1, "999", 999, 2},
                                           RotationCase{999, "0", 0, 3}, RotationCase{-1, "0", 0, 2}));

// The store is opened on a real directory before the launch, so the prefilled values and the save
// both land there. The process id in the name keeps parallel runs apart, and leftovers are removed
// first.
TEST_F(SpineTest, FullSaveWritesEveryValueToDisk) {
  const auto dir = std::filesystem::path(testing::TempDir()) / ("spine-save-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(store().open(dir));
  launch([](eng::SettingsStore& s) {
    s.setString("temaStgN", "4-9");
    s.setInt("eftcOx", 1);
  });
  ec().stgnImsi = 31;
  ec().stgnTop = 30;
  ec().zoneN = 2;
  ec().score = 77;
  ec().totalScore = 1234;
  ec().playTotalCount = 8;
  gc().difficulty = 5;
  gc().ybBreakN = 66;
  game::scene::setSliderValue(gc().audioSlider->child("musicSlider"), -20);
  game::scene::setSliderValue(gc().audioSlider->child("soundSlider"), -6.5f);
  ec().DtsaveTt();
  EXPECT_FALSE(store().hasUnsavedChanges());

  // Closing and reopening makes the checks below read what reached the disk instead of values held
  // in memory. `stgnTop` reads 31 because stage 31 beat the old top of 30.
  ASSERT_TRUE(store().close());
  ASSERT_TRUE(store().open(dir));
  EXPECT_EQ(store().getInt("stgnTop"), 31);
  EXPECT_EQ(store().getInt("stgn"), 31);
  EXPECT_EQ(store().getString("temaStgN"), "4-9");
  EXPECT_EQ(store().getInt("zoneN"), 2);
  EXPECT_EQ(store().getInt("Bscore"), 77);
  EXPECT_EQ(store().getInt("difficulty"), 5);
  EXPECT_EQ(store().getInt("ptCount"), 8);
  EXPECT_EQ(store().getInt("gCount"), 1);
  EXPECT_EQ(store().getInt("ttScore"), 1234);
  EXPECT_EQ(store().getInt("ybBreakN"), 66);
  EXPECT_EQ(store().getInt("eftcOx"), 1);
  EXPECT_FLOAT_EQ(store().getFloat("musicVol"), -20);
  EXPECT_FLOAT_EQ(store().getFloat("soundVol"), -6.5f);
  // The store is closed before its directory is deleted.
  store().close();
  std::filesystem::remove_all(dir);
}

// Volumes are saved from the slider positions. With the music slider gone there is no position to
// read, and the stored -30 must survive instead of being replaced by a default.
TEST_F(SpineTest, FullSaveWithoutSlidersKeepsTheStoredVolumes) {
  launch([](eng::SettingsStore& s) { s.setFloat("musicVol", -30); });
  eng::Scene::active().destroy(*at("CanvasTop")->child("settingBox/audioSliders/musicSlider"));
  // The destroyed slider leaves the scene during this frame, so the save has to come after it.
  frames(1);
  ec().DtsaveTt();
  EXPECT_FLOAT_EQ(store().getFloat("musicVol"), -30);
}

}  // namespace
}  // namespace spinetest
