// How scripts spend frames, feed input and end: by themselves, by the game
// quitting, by a failed expectation or by an error.
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "DriverFixture.h"
#include "engine/core/Random.h"

namespace drivertest {
namespace {

// One script and the number of frames it must use up in all. A wait that ends early and a command
// that costs a frame by mistake both show up as a wrong total.
struct FrameCase {
  const char* script;
  int64_t frames;
};
// GoogleTest finds this by argument type, so it stays in the namespace of FrameCase. A failure
// then shows the script instead of the struct's raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.script; }

class FramesSpent : public DriverTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FramesSpent, MatchTheCommand) {
  // The exit code is checked next to the count because a script that stopped on an error could
  // still have spent the right number of frames.
  const Result r = play(GetParam().script);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.frames, GetParam().frames);
}

// Seconds count at 60 frames each, so 0.5 gives 30 and 0.1 gives 6. A click or key tap takes one
// frame down and one up. A drag takes its steps plus one, 10 + 1 by default and 4 + 1 when told.
// An until that already holds takes none. The last script strings together commands that must not
// advance the clock, which it also checks from inside with frame == 0.
INSTANTIATE_TEST_SUITE_P(
    Script, FramesSpent,
    ::testing::Values(FrameCase{"frames 3", 3}, FrameCase{"seconds 0.5", 30}, FrameCase{"seconds 0.1", 6},
                      FrameCase{"frames 0", 0}, FrameCase{"frames 2\nprint frame\nframes 1", 3},
                      FrameCase{"click Canvas/title/startBt", 2}, FrameCase{"key Escape", 2},
                      FrameCase{"drag 0 0 10 10", 11}, FrameCase{"drag 0 0 10 10 4", 5},
                      FrameCase{"until frame >= 5", 5}, FrameCase{"until frame >= 0", 0},
                      FrameCase{"press 1 1\nmove 2 2\nrelease 2 2\nwheel 1\nkeydown Q\nkeyup Q\ntouch2 1 1 2 2\n"
                                "touch2 end\nprint frame\nexpect frame == 0\nstore.set k int 1\n"
                                "set Gcont.Gauge.hits 2\ncall Gcont.Gauge.add 1\nseed 3\npause\nresume",
                                0}));

TEST_F(DriverTest, UntilWaitsForTheGameAndCountsFromItsStart) {
  // countUp waits before each increment, so the call itself adds nothing and the next four frames
  // bring hits to 4. With the two frames already spent that makes frame 6, well inside the 60
  // frames that max 1 allows.
  const Result r = play("frames 2\ncall Gcont.Gauge.countUp 4\nuntil Gcont.Gauge.hits == 4 max 1\nexpect frame == 6");
  EXPECT_EQ(r.code, 0) << r.err;
}

// A timeout ends with code 2, like other script errors, not with the 1 of a failed expectation.
TEST_F(DriverTest, UntilTimingOutIsAnErrorShowingTheLastValue) {
  const Result r = play("frames 1\nuntil Gcont.Gauge.hits == 99 max 0.5\nstore.set after int 1");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("script:2: until Gcont.Gauge.hits == 99 not met after 0.5 s: got 0"), std::string::npos)
      << r.err;
  // One frame from the first line plus 0.5 s * 60 = 30 frames of waiting.
  EXPECT_EQ(r.frames, 31);
  EXPECT_FALSE(eng::playerPrefs().lookup("after"));
}

TEST_F(DriverTest, AFailedExpectationStopsTheScriptWithExitOne) {
  // The ratio field holds 0.1f, and the message reports it as 0.1, the literal a script author
  // would write. The store line after it must not run.
  const Result r = play("frames 2\nexpect Gcont.Gauge.ratio == 0.2\nstore.set after int 1");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.err.find("expect failed: 2: got 0.1"), std::string::npos) << r.err;
  EXPECT_EQ(r.frames, 2);
  EXPECT_FALSE(eng::playerPrefs().lookup("after"));
}

TEST_F(DriverTest, TheGameQuittingByItselfEndsTheRunAtOnceWithZero) {
  // Quitter counts down once per update: 3, 2, 1, then 0 in the third frame, where it quits. In
  // the second case the quit comes from a call between frames, so no frame follows the two already
  // played.
  const std::pair<const char*, int64_t> cases[] = {{"set quitter.Quitter.after 3\nframes 10", 3},
                                                   {"frames 2\ncall quitter.Quitter.quitNow", 2}};
  for (const auto& [start, frames] : cases) {
    SCOPED_TRACE(start);
    // Both cases run inside one test, so the clock is put back before each play and the second
    // does not start from the first one's time.
    eng::Time::reset();
    // Everything appended here lies behind the quit. Empty output, the missing key and the
    // unchanged frame count each prove that a different kind of command was skipped.
    const Result r = play(std::string(start) + "\nstore.set late int 1\nprint frame\nframes 5");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.frames, frames);
    EXPECT_EQ(r.out, "");
    EXPECT_FALSE(eng::playerPrefs().lookup("late"));
    // The quit request belongs to the application, not to one play, so it is cleared before the
    // next round.
    eng::Application::clearQuit();
  }
}

// Both endings go through the application's quit, which saves the store:
// nothing here runs a frame, so no end-of-frame flush can have written it.
TEST_F(DriverTest, TheScriptEndingOrQuittingSavesTheStore) {
  // The empty ending lets the script run out. The other one quits explicitly and adds a write that
  // must never reach the store.
  for (const char* ending : {"", "quit\nstore.set late int 1\n"}) {
    SCOPED_TRACE(ending);
    // Removes what the previous round saved, so the second ending cannot pass on the first one's
    // files.
    std::filesystem::remove_all(dataDir);
    const Result r = play(std::string("store.set best int 42\nstore.set vol float 0.25\nstore.set who string \"Ann\"\n") +
                          ending);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.frames, 0);
    // The live store is closed before a second one opens the same directory, so the values below
    // come from disk and not from memory.
    eng::playerPrefs().close();
    eng::SettingsStore reopened;
    ASSERT_TRUE(reopened.open(dataDir));
    EXPECT_EQ(reopened.getInt("best"), 42);
    EXPECT_EQ(reopened.getFloat("vol"), 0.25f);
    EXPECT_EQ(reopened.getString("who"), "Ann");
    EXPECT_FALSE(reopened.lookup("late"));
  }
}

TEST_F(DriverTest, StoreCommandsWriteReadAndClear) {
  // A float written as 0.1 must compare equal to the literal 0.1. Inside quotes a # is plain text
  // and \" is a quote, for keys as well as values. A missing or deleted key reads as null, not as
  // an error.
  const Result r = play(R"(store.set a int 3
expect store a == 3
store.set f float 0.1
expect store f == 0.1
store.set s string "x"
expect store s == "x"
expect store missing == null
store.set "a # b" string "x \"y\" # z"  # only this is a comment
expect store "a # b" == "x \"y\" # z"
store.deleteAll
expect store a == null
expect store s == null)");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(DriverTest, ClickPressesAndReleasesTheLocatedElement) {
  const Result r = play(R"(click Canvas/title/startBt
expect Canvas/title/startBt.Pad.presses == 1
expect Canvas/title/startBt.Pad.releases == 1)");
  EXPECT_EQ(r.code, 0) << r.err;
  // The probe's log gains one entry per update and can still be read after the run, because the
  // scene stays active. Pad shows what the routing delivered, the log what the input state was.
  const auto& f = component<InputLog>("probe")->frames;
  ASSERT_EQ(f.size(), 2u);
  EXPECT_TRUE(f[0].down && f[0].held);
  EXPECT_EQ(f[0].pointer, eng::Vec2(100, 200));
  EXPECT_TRUE(f[1].up && !f[1].held);
  EXPECT_EQ(f[1].pointer, eng::Vec2(100, 200));
}

struct ClickError {
  const char* path;
  const char* message;
};
void PrintTo(const ClickError& c, std::ostream* os) { *os << c.path; }

class ClickRefused : public DriverTest, public ::testing::WithParamInterface<ClickError> {};

TEST_P(ClickRefused, IsAnErrorNamingTheLine) {
  const Result r = play(std::string("frames 1\nclick ") + GetParam().path);
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(std::string("script:2: ") + GetParam().message), std::string::npos) << r.err;
  EXPECT_EQ(r.frames, 1);
  EXPECT_EQ(component<Pad>("Canvas/title/locked")->presses, 0);
}

// The cases fail at different checks: finding the object, its being active, its accepting input,
// and its being clickable at all. The retry object is active itself but sits under an inactive
// parent, and that is enough to refuse it.
INSTANTIATE_TEST_SUITE_P(
    Script, ClickRefused,
    ::testing::Values(ClickError{"nowhere", "click: no object at 'nowhere'"},
                      ClickError{"Canvas/inGaUi/retry", "click: 'Canvas/inGaUi/retry' is inactive"},
                      ClickError{"Canvas/title/locked", "cannot click 'Canvas/title/locked': it is not interactable"},
                      ClickError{"Gcont", "cannot click 'Gcont': it is neither an interface element nor a collider"}));

TEST_F(DriverTest, KeyTapIsDownOneFrameAndUpTheNext) {
  // The tap fills frames 0 and 1 and frame 2 is idle. The explicit keydown shows in frames 3 and
  // 4, and the keyup in frame 5.
  const Result r = play("key Escape\nframes 1\nkeydown Escape\nframes 2\nkeyup Escape\nframes 1");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto& f = component<InputLog>("probe")->frames;
  ASSERT_EQ(f.size(), 6u);
  EXPECT_TRUE(f[0].escDown && f[0].escHeld);
  EXPECT_TRUE(f[1].escUp && !f[1].escHeld);
  EXPECT_FALSE(f[2].escDown || f[2].escUp || f[2].escHeld);
  EXPECT_TRUE(f[3].escDown && f[3].escHeld);
  // Down marks only the frame of the change, while held lasts until the key goes up.
  EXPECT_TRUE(!f[4].escDown && f[4].escHeld);
  EXPECT_TRUE(f[5].escUp && !f[5].escHeld);
}

TEST_F(DriverTest, DragPressesAtTheStartMovesLinearlyAndReleasesAtTheEnd) {
  const Result r = play("drag 0 0 100 50 4");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto& f = component<InputLog>("probe")->frames;
  ASSERT_EQ(f.size(), 5u);
  // Four steps of (25, 12.5) after the start, so frame 2 is at 2/4 of the way, (50, 25). These
  // numbers are exact as floats, which is why plain equality works.
  const eng::Vec2 expected[] = {{0, 0}, {25, 12.5f}, {50, 25}, {75, 37.5f}, {100, 50}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(f[i].pointer, expected[i]) << i;
    EXPECT_EQ(f[i].down, i == 0) << i;
    EXPECT_EQ(f[i].held, i < 4) << i;
    EXPECT_EQ(f[i].up, i == 4) << i;
  }
}

TEST_F(DriverTest, PressMoveReleaseAndWheelTakeEffectInTheNextFrame) {
  // Press and wheel spend no frame, so both land in frame 0. The move shows in frame 2 and the
  // release in frame 3, each with its own new position.
  const Result r = play("press 5 6\nwheel 2\nframes 2\nmove 7 8\nframes 1\nrelease 9 10\nframes 1");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto& f = component<InputLog>("probe")->frames;
  ASSERT_EQ(f.size(), 4u);
  EXPECT_TRUE(f[0].down && f[0].held);
  EXPECT_EQ(f[0].pointer, eng::Vec2(5, 6));
  EXPECT_EQ(f[0].wheel, 2.0f);
  EXPECT_EQ(f[1].wheel, 0.0f) << "the wheel is one frame's turn";
  EXPECT_TRUE(!f[1].down && f[1].held);
  EXPECT_EQ(f[2].pointer, eng::Vec2(7, 8));
  EXPECT_TRUE(f[2].held);
  EXPECT_TRUE(f[3].up && !f[3].held);
  EXPECT_EQ(f[3].pointer, eng::Vec2(9, 10));
}

TEST_F(DriverTest, TheSecondFingerGlidesOverTenFramesAndStaysUntilEnded) {
  const Result r = play("touch2 0 0 100 0\nframes 12\ntouch2 end\nframes 1");
  ASSERT_EQ(r.code, 0) << r.err;
  const auto& f = component<InputLog>("probe")->frames;
  ASSERT_EQ(f.size(), 13u);
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(f[i].touches, 1) << i;
    // The finger moves 10 units a frame from its start: frame 3 is at 30, frame 10 at 100, and
    // frame 11 stays at 100.
    EXPECT_EQ(f[i].second, eng::Vec2(10.0f * static_cast<float>(std::min<size_t>(i, 10)), 0)) << i;
  }
  EXPECT_EQ(f[12].touches, 0);
}

TEST_F(DriverTest, PauseAndResumeReachTheGame) {
  // No frame runs between pause and the first expect, so the game must be told at once. The frame
  // after it also shows that the script goes on while paused.
  const Result r = play(R"(pause
expect probe.InputLog.paused == true
frames 1
resume
expect probe.InputLog.paused == false)");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_FALSE(eng::Application::isPaused());
}

TEST_F(DriverTest, SeedReseedsTheGameGenerator) {
  const Result r = play("seed 5");
  ASSERT_EQ(r.code, 0) << r.err;
  eng::Random fresh(5);
  // The seed is the script's last command, so the next number drawn is the first of the sequence.
  // Any draw in between would shift it.
  EXPECT_EQ(eng::Random::global().nextU32(), fresh.nextU32());
}

TEST_F(DriverTest, AScreenshotWithoutADisplayIsAnError) {
  const Result r = play("screenshot shot.png");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("script:1: screenshot: this run has no display to draw with"), std::string::npos) << r.err;
}

TEST_F(DriverTest, AScreenshotIsWrittenAfterTheNextFrame) {
  const char* noGl = std::getenv("GLINTRUN_NO_GL");
  if (noGl && std::strcmp(noGl, "1") == 0) GTEST_SKIP() << "GLINTRUN_NO_GL=1";
  std::filesystem::create_directories(dataDir);
  const auto shot = dataDir / "shot.png";
  // The temporary stream closes at the end of the statement. A run that never wrote the picture
  // would leave this text behind and fail the signature check.
  std::ofstream(shot) << "stale";
  // The path is quoted because a temporary directory may contain spaces, which would otherwise
  // split it into several words.
  const Result r = play("screenshot \"" + shot.string() + "\"", true);
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.frames, 1);
  std::ifstream in(shot, std::ios::binary);
  char magic[4] = {};
  in.read(magic, 4);
  // The first byte of a PNG file is not text, so the comparison starts at the second.
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

}  // namespace
}  // namespace drivertest
