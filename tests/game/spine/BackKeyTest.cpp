/*
 * Checks what the back key does in each state of the game, and which state wins when several hold
 * at once. Each case launches the game, arranges panels and modes, runs one frame and taps Escape.
 * The test then compares whether the leave confirmation is showing and runs the case's own check.
 */
#include "SpineFixture.h"

#include "engine/core/Time.h"

namespace spinetest {
namespace {

// The panel has to be a child of CanvasTop, as the result of the lookup is used unchecked.
void showPanel(const char* name) { SpineTest::at("CanvasTop")->child(name)->setActive(true); }

struct BackCase {
  // Also becomes the test's name, so it must be unique and made of letters and digits.
  const char* name;
  std::function<void(eng::Scene&)> arrange;
  bool confirmShown;
  std::function<void()> check;
};

class BackKey : public SpineTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKey, TakesTheFirstMatchingCase) {
  const BackCase& c = GetParam();
  launch();
  c.arrange(*scene);
  // Gives the panels just opened one frame to act before the key arrives, as the confirmation
  // freezes time only at the end of its frame.
  frames(1);
  tapKey(eng::Key::Escape);
  EXPECT_EQ(at("CanvasTop/aySure")->activeSelf(), c.confirmShown);
  // The last case passes an empty function, and calling one would throw.
  if (c.check) c.check();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BackKey,
    ::testing::Values(
        BackCase{"WarpScreenRebuildsTheCurrentStage",
                 [](eng::Scene& s) {
                   s.createObject("Canvas_warpScene");
                   SpineTest::ec().stgn = 14;
                   // Switched off first, so that finding it again afterwards shows the stage was
                   // really rebuilt.
                   SpineTest::at("title")->setActive(false);
                   showPanel("settingBox");
                 },
                 false,
                 [] {
                   EXPECT_EQ(SpineTest::ec().stgnImsi, 14);
                   EXPECT_NE(SpineTest::at("title"), nullptr);
                   EXPECT_EQ(SpineTest::at("settingBox"), nullptr) << "a build closes the panels";
                 }},
        BackCase{"ItemPanelIsClosed",
                 [](eng::Scene&) {
                   SpineTest::at("CanvasIap")->child("iap")->setActive(true);
                   SpineTest::gc().con_mode = 1;
                   // Opened along with the item panel to show which one the key takes first; it
                   // must still be there afterwards.
                   showPanel("settingBox");
                 },
                 false,
                 [] {
                   EXPECT_EQ(SpineTest::at("closeIap"), nullptr);
                   EXPECT_NE(SpineTest::at("settingBox"), nullptr) << "only the item panel closes";
                 }},
        BackCase{"UiPanelsCloseInAStageWithAMode",
                 [](eng::Scene&) {
                   SpineTest::gc().con_mode = 2;
                   showPanel("settingBox");
                   // Stands outside CanvasTop and has nothing but its tag to mark it, so it shows
                   // that closing goes by the tag and not by a list of known panels.
                   eng::Scene::active().createObject("message")->setTag("ui");
                 },
                 false,
                 [] {
                   EXPECT_EQ(SpineTest::at("settingBox"), nullptr);
                   EXPECT_EQ(SpineTest::at("message"), nullptr);
                 }},
        BackCase{"OpenConfirmationIsClosedAndTimeRuns",
                 [](eng::Scene&) {
                   SpineTest::gc().con_mode = 1;
                   // The panel freezes the game itself at the end of the frame.
                   showPanel("aySure");
                 },
                 false, [] { EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.5f); }},
        BackCase{"ConfirmationOverAFrozenGameKeepsItFrozen",
                 [](eng::Scene&) {
                   SpineTest::gc().con_mode = 1;
                   // Marks the game as frozen for a reason of its own, so closing the confirmation
                   // must leave the time scale at 0 and not return it to 1.5 as in the case above.
                   SpineTest::ec().zerot = true;
                   showPanel("aySure");
                   eng::Time::setTimeScale(0);
                 },
                 false, [] { EXPECT_FLOAT_EQ(eng::Time::timeScale(), 0.0f); }},
        BackCase{"ModeZeroStageAsksInsteadOfClosing",
                 [](eng::Scene&) {
                   // The same open panel as in the case with mode 2; only the mode differs, and
                   // here the key leaves the panel open and asks.
                   SpineTest::gc().con_mode = 0;
                   showPanel("settingBox");
                 },
                 true, [] { EXPECT_NE(SpineTest::at("settingBox"), nullptr); }},
        BackCase{"NothingOpenAsks", [](eng::Scene&) { SpineTest::gc().con_mode = 3; }, true, {}}),
    [](const ::testing::TestParamInfo<BackCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace spinetest
