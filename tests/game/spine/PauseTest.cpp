/*
 * Sends application pause, resume and quit to a launched scene and checks what is saved and how
 * play is held. The pause cases set up the play state by hand, broadcast a pause, look at the
 * save's effects, then broadcast the resume and look at the overlay.
 */
#include "SpineFixture.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace spinetest {
namespace {

// `saves` holds when `playCount` is above zero. `overlay` needs that too, and also neither the
// title nor the retry panel showing.
struct PauseCase {
  const char* name;
  int playCount;
  bool onTitle;
  bool retryShown;
  bool saves;
  bool overlay;
};

class PauseResume : public SpineTest, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseResume, SavesDuringAGameAndHoldsPlayOnResume) {
  const PauseCase& c = GetParam();
  launch();
  ec().playCount = c.playCount;
  ec().coinN = 33;
  gc().imsicoinn = 5;
  if (!c.onTitle) at("title")->setActive(false);
  if (c.retryShown) {
    at("Canvas")->child("inGaUi")->setActive(true);
    at("inGaUi")->child("retry")->setActive(true);
  }

  scene->broadcastApplicationPause(true);
  EXPECT_EQ(gc().bPause, c.saves);
  EXPECT_EQ(gc().imsicoinn, c.saves ? 0 : 5) << "abandoning after a resume takes no coins back";
  EXPECT_EQ(eng::Time::targetFrameRate(), c.saves ? -1 : 60);
  // Launching counts the start only in memory, so the presence of `gCount` in the store proves
  // that the pause saved.
  EXPECT_EQ(store().lookup("gCount").has_value(), c.saves);

  scene->broadcastApplicationPause(false);
  EXPECT_FALSE(gc().bPause);
  EXPECT_EQ(eng::Time::targetFrameRate(), 60);
  // Reached through `child()` because `at()` would return null while the overlay is hidden.
  EXPECT_EQ(at("CanvasTop")->child("timeStopper")->activeSelf(), c.overlay);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PauseResume,
    ::testing::Values(PauseCase{"DuringPlay", 1, false, false, true, true},
                      PauseCase{"OnTheTitleAfterAGame", 2, true, false, true, false},
                      PauseCase{"OnTheRetryPanel", 1, false, true, true, false},
                      PauseCase{"BeforeTheFirstStart", 0, true, false, false, false},
                      PauseCase{"BeforeTheFirstStartOffTheTitle", 0, false, false, false, false}),
    [](const ::testing::TestParamInfo<PauseCase>& i) { return std::string(i.param.name); });

TEST_F(SpineTest, QuitSavesEverything) {
  launch();
  ec().totalScore = 410;
  scene->broadcastApplicationQuit();
  EXPECT_EQ(eng::Time::targetFrameRate(), -1);
  EXPECT_EQ(store().getInt("gCount"), 1);
  EXPECT_EQ(store().getInt("ttScore"), 410);
  // The empty stored id was replaced by "0-0" in memory during the launch, and this save is what
  // first writes it.
  EXPECT_EQ(store().getString("temaStgN"), "0-0");
}

}  // namespace
}  // namespace spinetest
