/*
 * Runs the Animator through whole frames of the frame loop and checks state, pose and event calls
 * after them. Most tests share the two-state machine built in SetUp and step it by 0.25 s, so at
 * normal speed x after entering "move" is a quarter per frame. Events are observed through
 * calls(), where each entry holds the tag and the alpha the handler saw. Triggers are set between
 * frames and take effect when the next frame runs.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "tests/engine/anim/AnimFixture.h"

namespace animtest {
namespace {

using eng::Animator;

// idle (nothing animated) --"go"--> move: x and alpha go 0 -> 1 over 1 s,
// with events at 0 and 0.6; "back" returns to idle from anywhere.
class AnimatorTest : public AnimFixture {
protected:
  void SetUp() override {
    AnimFixture::SetUp();
    // The clip is registered before the controller, which looks it up by name while being parsed.
    // Its events are listed out of time order on purpose: the tests expect "start" before "mid".
    clip("move", Json::parse(R"({
      "curves": [
        { "property": "localPosition", "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [1, 0, 0] } ] },
        { "property": "Probe.alpha", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] } ],
      "events": [ { "time": 0.6, "function": "Probe.mark", "args": ["mid"] },
                  { "time": 0, "function": "Probe.mark", "args": ["start"] } ] })"));
    ctl_ = controller("machine", Json::parse(R"({
      "parameters": [ { "name": "go", "type": "trigger" }, { "name": "back", "type": "trigger" },
                      { "name": "pace", "type": "float", "default": 1 } ],
      "states": [ { "name": "idle" }, { "name": "move", "clip": "move", "speedParameter": "pace" } ],
      "transitions": [ { "from": "idle", "to": "move", "conditions": [ { "trigger": "go" } ] },
                       { "from": "any", "to": "idle", "conditions": [ { "trigger": "back" } ] } ] })"));
  }
  // Reads the probe set by animated(), so that must have been called first.
  float x() const { return probe_->transform().localPosition().x; }

  eng::AnimatorController* ctl_ = nullptr;
};

TEST_F(AnimatorTest, TriggerMovesToStateWhoseKeysAndEventsFollowInOrder) {
  Animator* a = animated("box", ctl_);
  frames(1, 0.25f);
  EXPECT_EQ(a->currentStateName(), "idle");
  EXPECT_TRUE(calls().empty());

  a->setTrigger("go");
  frames(1, 0.25f);
  EXPECT_EQ(a->currentStateName(), "move");
  // The transition and the first advance share one frame, so x is already 0.25 instead of 0.
  EXPECT_FLOAT_EQ(x(), 0.25f);
  EXPECT_FLOAT_EQ(probe_->alpha, 0.25f);
  // The handler runs after the step's pose is written.
  EXPECT_EQ(calls(), std::vector<std::string>{"start@0.25"});

  // Moving from 0.25 to 0.5 crosses no event; the frame after it passes 0.6 and fires "mid" with
  // the pose of 0.75.
  frames(1, 0.25f);
  EXPECT_EQ(calls().size(), 1u);
  frames(1, 0.25f);
  EXPECT_FLOAT_EQ(x(), 0.75f);
  EXPECT_EQ(calls(), (std::vector<std::string>{"start@0.25", "mid@0.75"}));

  // The first of these frames reaches 1.0 and the second would go past it: the pose holds at the
  // last key, no event repeats, and the state stays "move" though playback has ended.
  frames(2, 0.25f);
  EXPECT_EQ(a->currentStateName(), "move");
  EXPECT_FLOAT_EQ(x(), 1.0f);
  EXPECT_FALSE(a->isPlaying());
  EXPECT_EQ(calls().size(), 2u);

  // "go" was used up by its transition: back in idle, nothing leaves again.
  a->setTrigger("back");
  for (int i = 0; i < 3; ++i) {
    frames(1, 0.25f);
    EXPECT_EQ(a->currentStateName(), "idle") << "frame " << i;
  }
}

TEST_F(AnimatorTest, FloatParameterScalesTheStateSpeed) {
  Animator* a = animated("box", ctl_);
  a->setFloat("pace", 2.0f);
  EXPECT_FLOAT_EQ(a->getFloat("pace"), 2.0f);
  a->setTrigger("go");
  frames(1, 0.25f);
  // One frame of 0.25 s at pace 2 advances the clip by 0.5 s.
  EXPECT_FLOAT_EQ(x(), 0.5f);
}

TEST_F(AnimatorTest, EnteringAStateRestoresWhatItDoesNotAnimate) {
  Animator* a = animated("box", ctl_);
  // Set before the first frame, so this is the pose the animator finds when it starts and later
  // restores.
  probe_->transform().setLocalPosition({5, 5, 5});
  a->setTrigger("go");
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(x(), 0.5f);
  a->setTrigger("back");
  frames(1, 0.25f);
  EXPECT_EQ(a->currentStateName(), "idle");
  // "idle" has no clip, so both animated values go back: the position to (5, 5, 5) and alpha to 0.
  EXPECT_EQ(probe_->transform().localPosition(), eng::Vec3(5, 5, 5));
  EXPECT_FLOAT_EQ(probe_->alpha, 0.0f);
}

TEST_F(AnimatorTest, UnknownTriggerNameOrNumericIdChangesNothingAndLogsOnce) {
  Animator* a = animated("box", ctl_);
  eng::log::LogCapture capture;
  // Three rounds of both bad calls, to show that repeats are not logged again.
  for (int i = 0; i < 3; ++i) {
    a->setTrigger("notAParameter");
    a->setTrigger(1);
  }
  frames(2, 0.25f);
  EXPECT_EQ(a->currentStateName(), "idle");
  int byName = 0, byId = 0;
  for (const auto& l : capture.lines()) {
    // Adds 1 for each captured line that contains the text, so the totals count log lines rather
    // than calls.
    byName += l.find("notAParameter") != std::string::npos;
    byId += l.find("trigger id 1") != std::string::npos;
  }
  EXPECT_EQ(byName, 1);
  EXPECT_EQ(byId, 1);
}

struct ClockCase {
  const char* name;
  eng::AnimationUpdateMode mode;
  float expectedX;
};

class AnimatorClockTest : public AnimatorTest, public testing::WithParamInterface<ClockCase> {};

// Two frames of 0.25 s at time scale 0 leave x at 0 in normal mode and bring it to 0.5 in unscaled
// mode. Both modes reach "move", as following a trigger needs no time to pass.
TEST_P(AnimatorClockTest, AtTimeScaleZeroOnlyUnscaledTimeAdvances) {
  Animator* a = animated("box", ctl_);
  a->updateMode = GetParam().mode;
  a->setTrigger("go");
  eng::Time::setTimeScale(0);
  frames(2, 0.25f);
  EXPECT_EQ(a->currentStateName(), "move");
  EXPECT_FLOAT_EQ(x(), GetParam().expectedX);
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimatorClockTest,
                         testing::Values(ClockCase{"Normal", eng::AnimationUpdateMode::Normal, 0.0f},
                                         ClockCase{"Unscaled", eng::AnimationUpdateMode::UnscaledTime, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlayCase {
  const char* name;
  std::string state;
  int layer;
  float normalizedTime;
  std::string expectedState;
  float expectedX;
};

class AnimatorPlayTest : public AnimatorTest, public testing::WithParamInterface<PlayCase> {};

// The animator has run "move" to x = 0.5 when play() is called; a frame of
// zero length then shows where play() put the playhead.
TEST_P(AnimatorPlayTest, PlayJumpsToTheNamedStateAtTheGivenTime) {
  const PlayCase& c = GetParam();
  Animator* a = animated("box", ctl_);
  a->setTrigger("go");
  frames(2, 0.25f);
  a->play(c.state, c.layer, c.normalizedTime);
  frames(1, 0.0f);
  EXPECT_EQ(a->currentStateName(), c.expectedState);
  EXPECT_FLOAT_EQ(x(), c.expectedX);
}

// The two ignored cases expect "move" at 0.5, exactly where the animator stood before the call;
// RestartFromZero shows that an accepted call does move the playhead.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorPlayTest,
    testing::Values(PlayCase{"RestartFromZero", "move", 0, 0.0f, "move", 0.0f},
                    PlayCase{"FromHalfway", "move", 0, 0.5f, "move", 0.5f},
                    PlayCase{"UnknownStateIsIgnored", "nowhere", 0, 0.0f, "move", 0.5f},
                    PlayCase{"OtherLayerIsIgnored", "move", 1, 0.0f, "move", 0.5f}),
    [](const auto& info) { return std::string(info.param.name); });

// play() puts the playhead at 0 and the next frame advances to 0.25, crossing the event at 0 once
// more. Both entries read the same because both handlers saw alpha 0.25.
TEST_F(AnimatorTest, PlayFromTimeZeroFiresTheEventKeyedAtZeroAgain) {
  Animator* a = animated("box", ctl_);
  a->setTrigger("go");
  frames(1, 0.25f);
  a->play("move", 0, 0);
  frames(1, 0.25f);
  EXPECT_EQ(calls(), (std::vector<std::string>{"start@0.25", "start@0.25"}));
}

TEST_F(AnimatorTest, RebindRestoresTheBoundPoseParametersAndDefaultState) {
  Animator* a = animated("box", ctl_);
  probe_->transform().setLocalPosition({2, 3, 4});
  // Both values differ from the defaults, so the checks after rebind() tell the bound pose from a
  // plain reset to zero.
  probe_->alpha = 0.125f;
  a->setTrigger("go");
  frames(2, 0.25f);
  ASSERT_FLOAT_EQ(x(), 0.5f);
  a->setFloat("pace", 3.0f);
  // No frame follows before rebind(), so this trigger is still pending. Had it survived, the frame
  // at the end would leave "idle".
  a->setTrigger("go");

  a->rebind();
  // Checked with no frame in between: rebind() itself has to write the pose and reset the state.
  EXPECT_EQ(probe_->transform().localPosition(), eng::Vec3(2, 3, 4));
  EXPECT_FLOAT_EQ(probe_->alpha, 0.125f);
  EXPECT_EQ(a->currentStateName(), "idle");
  EXPECT_FLOAT_EQ(a->getFloat("pace"), 1.0f);
  // The pending trigger went with the reset.
  frames(1, 0.25f);
  EXPECT_EQ(a->currentStateName(), "idle");
}

TEST_F(AnimatorTest, DisabledAnimatorHoldsItsPoseAndResumes) {
  Animator* a = animated("box", ctl_);
  a->setTrigger("go");
  frames(1, 0.25f);
  a->setEnabled(false);
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(x(), 0.25f);
  EXPECT_FALSE(a->isPlaying());
  a->setEnabled(true);
  frames(1, 0.25f);
  // Time spent disabled is not caught up: x goes from 0.25 to 0.5, not to 1.0.
  EXPECT_FLOAT_EQ(x(), 0.5f);
}

// Both events lie within the single 0.25 s step. The handler at 0.1 disables the animator, so the
// one at 0.2 must not run.
TEST_F(AnimatorTest, HandlerThatDisablesTheAnimatorEndsTheStep) {
  clip("twoEvents", Json::parse(R"({ "length": 1, "events": [
      { "time": 0.1, "function": "Probe.stopAnimator" }, { "time": 0.2, "function": "Probe.mark", "args": ["late"] } ] })"));
  auto* ctl = controller("two", Json::parse(R"({ "states": [ { "name": "s", "clip": "twoEvents" } ] })"));
  Animator* a = animated("box", ctl);
  frames(1, 0.25f);
  EXPECT_EQ(calls(), std::vector<std::string>{"stopAnimator"});
  EXPECT_FALSE(a->enabled());
}

TEST_F(AnimatorTest, ExitTimeAndFloatConditionsPickTransitions) {
  // The last key at 0.5 s sets the clip's length, and exitTime 1 means one full pass, so the state
  // can be left after two frames of 0.25 s.
  clip("short", Json::parse(R"({ "curves": [ { "property": "Probe.alpha",
      "keys": [ { "time": 0, "value": 0 }, { "time": 0.5, "value": 1 } ] } ] })"));
  auto* ctl = controller("chain", Json::parse(R"({
      "parameters": [ { "name": "speedy", "type": "float" } ],
      "states": [ { "name": "a", "clip": "short" }, { "name": "b" }, { "name": "c" } ],
      "transitions": [ { "from": "a", "to": "b", "exitTime": 1 },
                       { "from": "b", "to": "c", "conditions": [ { "float": "speedy", "greater": 0.5 } ] },
                       { "from": "c", "to": "b", "conditions": [ { "float": "speedy", "less": 0.5 } ] } ] })"));
  Animator* a = animated("box", ctl);
  // Each pair is the value set before a frame and the state expected after it. Frame 2 reaches the
  // clip's end but still reports "a"; frame 3 takes the exit to "b". At exactly 0.5 neither
  // "greater" nor "less" holds, so "c" stays until 0.25.
  const std::vector<std::pair<float, std::string>> steps = {
      {0.0f, "a"}, {0.0f, "a"}, {0.0f, "b"}, {1.0f, "c"}, {0.5f, "c"}, {0.25f, "b"}};
  for (const auto& [speedy, state] : steps) {
    a->setFloat("speedy", speedy);
    frames(1, 0.25f);
    EXPECT_EQ(a->currentStateName(), state) << "speedy " << speedy;
  }
}

TEST_F(AnimatorTest, ControllerAssignedLaterStartsItsDefaultState) {
  eng::GameObject* go = scene_.createObject("late");
  go->addComponent<Probe>();
  Animator* a = go->addComponent<Animator>();
  frames(1, 0.25f);
  // Without a controller a frame passes quietly and the state name is empty.
  EXPECT_EQ(a->currentStateName(), "");
  a->controller = eng::Assets::get<eng::AnimatorController>("machine");
  // Set before the new controller has run a frame. The trigger is still honoured: the next frame
  // starts in "idle" and goes straight on to "move".
  a->setTrigger("go");
  frames(1, 0.25f);
  EXPECT_EQ(a->currentStateName(), "move");
}

}  // namespace
}  // namespace animtest
