/*
 * Drives the controller (`gc()`) and the store component (`ec()`) through gameplay flows on a
 * loaded scene: coin display, marble positions, debris, stage changes, builds, ending, event
 * camera and settings. A test launches the scene, sets fields directly, calls one method or starts
 * a routine by name, then steps frames and reads the outcome from the scene or the settings store.
 * Frames are 1/60 s long, so waits are checked by frame counts. Hidden objects show up as a null
 * `at()`, while `child()` still reaches them.
 */
#include "SpineFixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Toggle.h"
#include "src/game/SceneAccess.h"

namespace spinetest {
namespace {

// With `fstPop` stored as 1 the first-start gift is not handed out, so no other coins disturb the
// count. The argument 3 is the number of coins to catch up: 10 - 3 = 7 is the text at the start.
// 29 frames are about 0.483 s, and the 30th completes the half second. That frame already shows 9
// because two steps, 8 and 9, fall into it; the next one shows 10 and the routine ends.
TEST_F(SpineTest, CoinTextCatchesUpOneCoinPerFrameAfterHalfASecond) {
  launch([](eng::SettingsStore& s) { s.setInt("fstPop", 1); });
  ec().coinN = 10;
  game::scene::setText(at("coinN"), "7");
  ec().startRoutine("upCoin", nlohmann::json::array({3}));
  frames(29);
  EXPECT_EQ(textAt("coinN"), "7") << "nothing before 0.5 s of real time";
  std::vector<std::string> shown;
  for (int i = 0; i < 5; ++i) {
    frames(1);
    shown.push_back(textAt("coinN"));
  }
  // The first step runs in the frame's update and waits for that same frame's end.
  EXPECT_EQ(shown, (std::vector<std::string>{"9", "10", "10", "10", "10"}));
  EXPECT_FALSE(ec().isRoutineRunning("upCoin"));
}

// 40 frames are about 0.67 s of unscaled time, enough for the 0.5 s wait and two steps. If the
// wait used scaled time, a scale of 0 would leave the text at "0" for good.
TEST_F(SpineTest, CoinCatchUpRunsWhileTheGameIsFrozen) {
  launch();
  ec().coinN = 2;
  game::scene::setText(at("coinN"), "0");
  eng::Time::setTimeScale(0);
  ec().startRoutine("upCoin", nlohmann::json::array({2}));
  frames(40);
  EXPECT_EQ(textAt("coinN"), "2");
}

// The first entry takes the middle one on each call, moved or not. The middle takes the last only
// when the marble has moved, and the last takes the current position. So {p0, p1, p2} becomes {p1,
// p2, m}, and a second call at the same spot gives {p2, p2, m}.
TEST_F(SpineTest, MarbleRestPositionsShiftOnlyWhenTheMarbleMoved) {
  launch();
  eng::GameObject* marble = scene->createObject("marble");
  marble->setTag("marble");
  const eng::Vec3 p0{9, 9, 9}, p1{8, 8, 8}, p2{7, 7, 7}, m{1, 0, 2};
  ec().contiMbPosi = {p0, p1, p2};
  marble->transform().setPosition(m);
  ec().contiMbPosiW();
  EXPECT_EQ(ec().contiMbPosi, (std::vector<eng::Vec3>{p1, p2, m}));
  // Resting in the same place again must not push the older position out of the middle.
  ec().contiMbPosiW();
  EXPECT_EQ(ec().contiMbPosi, (std::vector<eng::Vec3>{p2, p2, m}));
  // Near 2 a float can still tell steps of about 2.4e-7 apart, so adding 1e-6 really changes z.
  // Only a tolerant comparison treats the marble as resting here.
  marble->transform().setPosition(m + eng::Vec3(0, 0, 1e-6f));
  ec().contiMbPosiW();
  EXPECT_EQ(ec().contiMbPosi[1], p2) << "a move below the equality tolerance counts as resting";
}

// The window is counted from the end of the list: with four entries, indices 1 to 3 shift and
// index 0 stays {5, 5, 5}. The old last entry {0, 0, 0} moves to the middle because the marble now
// lies at {3, 0, 0}.
TEST_F(SpineTest, MarbleRestPositionsUseTheLastThreeEntriesOfALongerList) {
  launch();
  scene->createObject("marble")->setTag("marble");
  at("marble")->transform().setPosition({3, 0, 0});
  ec().contiMbPosi = {{5, 5, 5}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}};
  ec().contiMbPosiW();
  EXPECT_EQ(ec().contiMbPosi, (std::vector<eng::Vec3>{{5, 5, 5}, {2, 0, 0}, {0, 0, 0}, {3, 0, 0}}));
}

// Two entries cannot fill the three-position window, so the call must leave the list as it is,
// neither indexing before its start nor appending to it.
TEST_F(SpineTest, MarbleRestPositionsIgnoreATooShortList) {
  launch();
  scene->createObject("marble")->setTag("marble");
  ec().contiMbPosi = {{1, 1, 1}, {2, 2, 2}};
  ec().contiMbPosiW();
  EXPECT_EQ(ec().contiMbPosi, (std::vector<eng::Vec3>{{1, 1, 1}, {2, 2, 2}}));
}

// Supplies a debris template with a nested inactive particle system and a block of height 2.
// `Rubble` takes the template, the broken object, a reference height and a position, and the tests
// vary only the two heights.
class RubbleTest : public SpineTest {
protected:
  eng::GameObject* piece = nullptr;
  eng::GameObject* block = nullptr;

  void SetUp() override {
    SpineTest::SetUp();
    launch();
    // The template goes into the template library and not into the scene, so `at()` finds just the
    // clone that `Rubble` spawns. `dust` starts inactive to show that scaling reaches inactive
    // children as well.
    piece = eng::SceneLoader::loadTemplateJson(eng::Templates::library(), nlohmann::json::parse(R"({
      "name": "debris",
      "components": [{"type": "ParticleSystem", "playOnAwake": false, "startSizeMultiplier": 1.5, "maxParticles": 15}],
      "children": [{"name": "dust", "active": false,
                    "components": [{"type": "ParticleSystem", "playOnAwake": false, "maxParticles": 7}]}]
    })"),
                                                     "debris.json");
    block = scene->createObject("block");
    block->transform().setLocalScale({1, 2, 1});
    auto* r = block->addComponent<eng::MeshRenderer>();
    r->setSharedMaterial(eng::Assets::get<eng::Material>("Default"));
  }
};

TEST_F(RubbleTest, DebrisScalesWithTheBrokenObjectsHeight) {
  gc().Rubble(piece, block, 1.0f, {3, 1, 0});
  eng::GameObject* debris = at("basic")->child("debris(Clone)");
  ASSERT_NE(debris, nullptr) << "spawned under basic";
  EXPECT_EQ(debris->transform().position(), eng::Vec3(3, 1, 0));
  auto* root = debris->getComponent<eng::ParticleSystem>();
  auto* dust = debris->child("dust")->getComponent<eng::ParticleSystem>();
  EXPECT_FLOAT_EQ(root->startSizeMultiplier, 3.0f);
  EXPECT_EQ(root->maxParticles, 30);
  EXPECT_FLOAT_EQ(dust->startSizeMultiplier, 2.0f);
  EXPECT_EQ(dust->maxParticles, 14);
  EXPECT_EQ(root->material.get(), block->getComponent<eng::MeshRenderer>()->sharedMaterial());
  EXPECT_EQ(piece->getComponent<eng::ParticleSystem>()->material.get(), nullptr) << "the template keeps its own look";
}

// The factor is 0.5 / 0.75 = 2/3. For the child, 7 * 2/3 is about 4.67, and the expected 4 tells
// truncation from rounding to nearest.
TEST_F(RubbleTest, ParticleCountsRoundDown) {
  block->transform().setLocalScale({1, 0.5f, 1});
  gc().Rubble(piece, block, 0.75f, {0, 0, 0});
  auto* root = at("basic")->child("debris(Clone)")->getComponent<eng::ParticleSystem>();
  EXPECT_EQ(root->maxParticles, 10);  // 15 * 2/3
  EXPECT_EQ(at("basic")->child("debris(Clone)/dust")->getComponent<eng::ParticleSystem>()->maxParticles, 4);
}

// A reference of 0 cannot serve as a divisor, so the clone keeps the template's 1.5 and 15.
TEST_F(RubbleTest, ANonPositiveReferenceHeightKeepsTheAuthoredSize) {
  gc().Rubble(piece, block, 0.0f, {0, 0, 0});
  auto* root = at("basic")->child("debris(Clone)")->getComponent<eng::ParticleSystem>();
  EXPECT_FLOAT_EQ(root->startSizeMultiplier, 1.5f);
  EXPECT_EQ(root->maxParticles, 15);
}

// Mode 5 adds one to `stgn`, here 9999 to 10000, but the top stage may not pass 9999. The retry
// panel is opened first so that its closing can be observed.
TEST_F(SpineTest, BossStageEndRaisesTheCounterAndOpensTheStageList) {
  launch([](eng::SettingsStore& s) {
    s.setInt("stgn", 9999);
    s.setInt("stgnTop", 9999);
  });
  gc().con_mode = 5;
  ec().bstgCount = 0.7f;
  at("title")->setActive(false);
  // `inGaUi` must be active before the next line, because `at()` does not return hidden objects.
  at("Canvas")->child("inGaUi")->setActive(true);
  at("inGaUi")->child("retry")->setActive(true);
  gc().toStgSlt();
  EXPECT_EQ(ec().stgn, 10000);
  EXPECT_EQ(ec().stgnTop, 9999) << "the cap holds";
  EXPECT_FLOAT_EQ(ec().bstgCount, 0);
  EXPECT_NE(at("stgSlt"), nullptr);
  EXPECT_EQ(at("title"), nullptr);
  EXPECT_EQ(at("retry"), nullptr);
  EXPECT_NE(at("rollCam"), nullptr);
}

// A nonzero `zoneN` sends the player back to the title and leaves the stage list closed.
TEST_F(SpineTest, BossStageEndInAChosenZoneReturnsToTheTitle) {
  launch();
  ec().zoneN = 2;
  at("title")->setActive(false);
  gc().toStgSlt();
  EXPECT_NE(at("title"), nullptr);
  EXPECT_EQ(at("stgSlt"), nullptr);
  EXPECT_EQ(ec().stgn, 0) << "only mode 5 counts the stage";
}

TEST_F(SpineTest, TitleButtonsOpenTheStageListAndTheTutorial) {
  launch();
  at("CanvasTop")->child("settingBox")->setActive(true);
  gc().selectStg();
  EXPECT_EQ(at("settingBox"), nullptr);
  EXPECT_EQ(at("title"), nullptr);
  EXPECT_NE(at("stgSlt"), nullptr);

  // `selectStg` has hidden the title, so a fresh scene is needed to see `tutor` hide it by itself.
  launch();
  gc().tutor();
  EXPECT_EQ(at("title"), nullptr);
  ASSERT_NE(at("tutor"), nullptr);
  EXPECT_EQ(at("tutor")->transform().parent()->gameObject().name(), "Canvas") << "the title's pages, not the guided panel";
}

// `rxml` removes the active children of `basic` and keeps inactive ones such as `spare`. It also
// clears the per-stage state, and its argument becomes `stgnImsi` when no zone is chosen.
TEST_F(SpineTest, BuildClosesPanelsAndResetsTheStage) {
  launch();
  at("CanvasTop")->child("settingBox")->setActive(true);
  at("Canvas")->child("inGaUi")->setActive(true);
  at("inGaUi")->child("retry")->setActive(true);
  eng::GameObject* built = scene->createObject("block", &at("basic")->transform());
  eng::GameObject* kept = scene->createObject("spare", &at("basic")->transform());
  kept->setActive(false);
  ec().clrCond = 4;
  ec().clrr = true;
  gc().imsicoinn = 3;
  gc().mbCrack = true;
  gc().rxml(12);
  // Destruction completes only during the next frame, so `built` can still be read here, and the
  // child count is checked after that frame.
  EXPECT_EQ(built->name(), "block**") << "renamed so later look-ups miss it";
  EXPECT_EQ(at("block"), nullptr);
  frames(1);
  EXPECT_EQ(at("basic")->transform().childCount(), 1);
  EXPECT_EQ(at("basic")->child("spare"), kept);
  EXPECT_EQ(ec().clrCond, 0);
  EXPECT_FALSE(ec().clrr);
  EXPECT_EQ(gc().imsicoinn, 0);
  EXPECT_FALSE(gc().mbCrack);
  EXPECT_EQ(ec().stgnImsi, 12);
  EXPECT_EQ(at("settingBox"), nullptr);
  EXPECT_EQ(at("inGaUi"), nullptr);
  EXPECT_NE(at("title"), nullptr);
  EXPECT_FALSE(gc().rxmling);
}

// With a zone chosen, the number 62 goes only to the label. `stgnImsi` keeps 40, since saves write
// that field as the progress counter.
TEST_F(SpineTest, BuildInAChosenZoneKeepsTheSavedCounter) {
  launch();
  ec().zoneN = 3;
  ec().stgnImsi = 40;
  gc().rxml(62);
  EXPECT_EQ(ec().stgnImsi, 40);
  EXPECT_EQ(textAt("Canvas/warpUi/n"), "62");
}

// The fader appears as soon as the routine starts, and the credits follow after one second: absent
// at frame 59, present by frame 61. Stage 99999 lies above the 9999 limit, so a later save leaves
// the stored top at 120.
TEST_F(SpineTest, EndingBuildsAboveTheCapAndShowsTheCredits) {
  launch([](eng::SettingsStore& s) { s.setInt("stgnTop", 120); });
  gc().startRoutine("ending", nlohmann::json::array());
  EXPECT_NE(at("fader"), nullptr);
  frames(59);
  EXPECT_EQ(at("credit"), nullptr);
  frames(2);
  EXPECT_NE(at("credit"), nullptr);
  EXPECT_NE(at("TextCong"), nullptr);
  EXPECT_EQ(ec().stgnImsi, 99999);
  ec().DtsaveTt();
  EXPECT_EQ(store().getInt("stgnTop"), 120);
}

// Five seconds are 300 frames, so the flag must still be set after 299 and be clear after 301. The
// zero time scale shows that the wait runs on unscaled time.
TEST_F(SpineTest, EventCameraReturnsAfterFiveRealSecondsWithoutASwitcher) {
  launch();
  ec().vcamAct = true;
  gc().con_mode = 1;
  eng::Time::setTimeScale(0);
  gc().startRoutine("vcrecam", nlohmann::json::array());
  frames(299);
  EXPECT_TRUE(ec().vcamAct);
  frames(2);
  EXPECT_FALSE(ec().vcamAct);
}

// 320 frames go past the five-second wait, so the flag is still set because of mode 5 and not
// because time was short.
TEST_F(SpineTest, EventCameraStaysInABasicBossStage) {
  launch();
  ec().vcamAct = true;
  gc().con_mode = 5;
  gc().startRoutine("vcrecam", nlohmann::json::array());
  frames(320);
  EXPECT_TRUE(ec().vcamAct);
}

TEST_F(SpineTest, IntroMovieToggleIsStoredInverted) {
  launch();
  eng::GameObject* toggle = at("CanvasTop")->child("settingBox/ToggleIntroMv");
  toggle->getComponent<eng::Toggle>()->isOn = false;
  gc().IntroMvOnOff();
  // The fallback -1 separates a key that was never written from a stored 0.
  EXPECT_EQ(store().getInt("introMv", -1), 1);
  toggle->getComponent<eng::Toggle>()->isOn = true;
  gc().IntroMvOnOff();
  EXPECT_EQ(store().getInt("introMv", -1), 0);
}

// Equal versions (5 and 5) still mark the check as done through `frcCheck` but show no notice; 6
// against 5 shows it.
TEST_F(SpineTest, UpdateCheckShowsTheNoticeOnlyForANewerVersion) {
  launch();
  gc().appVcode = 5;
  gc().updatCheck = 5;
  gc().dlystt();
  EXPECT_TRUE(gc().frcCheck);
  EXPECT_EQ(at("updatenewv"), nullptr);
  gc().updatCheck = 6;
  gc().dlystt();
  EXPECT_NE(at("updatenewv"), nullptr);
}

}  // namespace
}  // namespace spinetest
