/*
 * Checks what stops or changes the speed of play: the pause overlay and the two holder components.
 * The tests share the global time scale and the game's two controller singletons, so they set the
 * state first and then activate the object that reacts to it. Normal play runs at 1.5, the speed
 * most cases expect back at the end.
 */
#include "TutorFixture.h"

#include "engine/core/Time.h"
#include "src/objects/TimeStopper.h"
#include "src/objects/tChanger.h"
#include "src/objects/tStoperOnenable.h"

namespace tutortest {
namespace {

constexpr const char* kOverlay = "CanvasTop/timeStopper";

struct OverlayCase {
  const char* name;
  float scaleBefore;
  bool zerotBefore;
  int mode;
  bool zerotWhileShown;
  float scaleAfter;
  bool zerotAfter;
  bool saves;
};

class PauseOverlay : public TutorTest, public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(PauseOverlay, FreezesWhileShownAndLeavesTheGameAsItFoundIt) {
  const OverlayCase& c = GetParam();
  startPlaying();
  gc().con_mode = c.mode;
  // The 7 shows up in stgnTop if opening the overlay saves; otherwise stgnTop stays 0.
  ec().stgnImsi = 7;
  ec().zerot = c.zerotBefore;
  // No frame runs between these settings and the opening, so the overlay meets exactly this state.
  eng::Time::setTimeScale(c.scaleBefore);

  at(kOverlay)->setActive(true);
  EXPECT_EQ(eng::Time::timeScale(), 0);
  EXPECT_EQ(ec().zerot, c.zerotWhileShown);
  EXPECT_EQ(ec().stgnTop, c.saves ? 7 : 0) << "opening saves the top stage unless the stage mode is -1";
  frames(30);
  EXPECT_EQ(eng::Time::timeScale(), 0) << "nothing moves under the overlay";

  // Closing takes effect within the call, so the checks below need no frame.
  at(kOverlay)->getComponent<game::TimeStopper>()->clsTstp();
  EXPECT_FALSE(at(kOverlay)->activeSelf());
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.scaleAfter);
  EXPECT_EQ(ec().zerot, c.zerotAfter);
}

// Only a frozen game stays frozen after closing. Slow motion at 0.5 comes back as 1.5, not as 0.5.
// Over a frozen game zerot is true while the overlay shows and then returns to its earlier value:
// false, true, false in the third row, and true throughout in the fourth.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseOverlay,
    ::testing::Values(OverlayCase{"OverRunningPlay", 1.5f, false, 1, false, 1.5f, false, true},
                      OverlayCase{"OverSlowMotion", 0.5f, false, 1, false, 1.5f, false, true},
                      OverlayCase{"OverAFrozenGame", 0, false, 1, true, 0, false, true},
                      OverlayCase{"OverTheConfirmationOfAFrozenGame", 0, true, 1, true, 0, true, true},
                      OverlayCase{"InAnEventStage", 1.5f, false, -1, false, 1.5f, false, false}),
    [](const ::testing::TestParamInfo<OverlayCase>& i) { return std::string(i.param.name); });

TEST_F(TutorTest, ResumingDuringPlayHoldsTheGameUnderTheOverlay) {
  startPlaying();
  ec().playCount = 1;
  // Pause and resume follow each other without a frame, so the overlay must come from the
  // broadcasts themselves.
  scene->broadcastApplicationPause(true);
  scene->broadcastApplicationPause(false);
  EXPECT_TRUE(shown(kOverlay));
  EXPECT_EQ(eng::Time::timeScale(), 0);
}

struct CloseCase {
  const char* name;
  eng::Key key;
};

class OverlayKeys : public TutorTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(OverlayKeys, CloseTheOverlayOnlyAndResumePlay) {
  startPlaying();
  gc().con_mode = 1;
  at(kOverlay)->setActive(true);
  // One frame runs with the key down and one with it up, so a second reaction to the same press
  // would show in the checks below.
  tapKey(GetParam().key);
  EXPECT_FALSE(shown(kOverlay));
  EXPECT_FALSE(shown("CanvasTop/aySure")) << "the key that closes the overlay must not also ask to abandon";
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Keys, OverlayKeys,
                         ::testing::Values(CloseCase{"Space", eng::Key::Space}, CloseCase{"Escape", eng::Key::Escape}),
                         [](const ::testing::TestParamInfo<CloseCase>& i) { return std::string(i.param.name); });

TEST_F(TutorTest, TheBackKeyWithoutTheOverlayStillAsks) {
  startPlaying();
  gc().con_mode = 1;
  tapKey(eng::Key::Escape);
  EXPECT_TRUE(shown("CanvasTop/aySure"));
}

TEST_F(TutorTest, AStageBuildTakesTheOverlayDownAndPlayResumes) {
  startPlaying();
  at(kOverlay)->setActive(true);
  gc().rxml(0);
  frames(1);
  EXPECT_FALSE(shown(kOverlay));
  EXPECT_TRUE(shown("Canvas/title"));
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
}

enum class Holder { Stopper, Changer };

struct HolderCase {
  const char* name;
  Holder kind;
  // Used by the Changer cases only; a Stopper takes no speed and holds 0.
  float tscl;
  float held;
};

class TimeHolder : public TutorTest, public ::testing::WithParamInterface<HolderCase> {};

TEST_P(TimeHolder, HoldsItsSpeedThenHandsBackThePlaySpeed) {
  const HolderCase& c = GetParam();
  eng::GameObject* holder = scene->createObject("holder");
  // The holder is inactive while it is set up, so tscl has its value before the component wakes.
  holder->setActive(false);
  if (c.kind == Holder::Stopper) {
    holder->addComponent<game::tStoperOnenable>();
  } else {
    holder->addComponent<game::tChanger>()->tscl = c.tscl;
  }
  holder->setActive(true);
  frames(1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), c.held);

  // A Stopper gives the speed back when it is deactivated, a Changer when it is destroyed.
  if (c.kind == Holder::Stopper) {
    holder->setActive(false);
  } else {
    eng::destroy(holder);
  }
  frames(1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimeHolder,
                         ::testing::Values(HolderCase{"StopperWhileActive", Holder::Stopper, 0, 0},
                                           HolderCase{"SlowChanger", Holder::Changer, 0.5f, 0.5f},
                                           HolderCase{"FastChanger", Holder::Changer, 2, 2}),
                         [](const ::testing::TestParamInfo<HolderCase>& i) { return std::string(i.param.name); });

TEST_F(TutorTest, AChangerRemovedBeforeItStartedLeavesTheSpeedAlone) {
  eng::GameObject* holder = scene->createObject("holder");
  holder->setActive(false);
  holder->addComponent<game::tChanger>()->tscl = 0.25f;
  // 0.7 differs from both the changer's 0.25 and the play speed of 1.5, so either starting or
  // handing back would be noticed.
  eng::Time::setTimeScale(0.7f);
  eng::destroy(holder);
  frames(1);
  EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.7f);
}

}  // namespace
}  // namespace tutortest
