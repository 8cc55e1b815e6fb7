/*
 * Drives a PlayableDirector with hand-run frames and checks its clock, the poses its tracks write
 * and the calls it makes. SetUp registers two clips and a timeline that starts the second at 0.5
 * s, then puts the director on "boss" with an onStopped binding. Calls are read back as tag@alpha,
 * with the alpha the called Probe had at that moment, so one string shows both who was called and
 * how far the fade had come.
 */
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Log.h"
#include "tests/engine/anim/AnimFixture.h"

namespace animtest {
namespace {

using eng::PlayableDirector;
using eng::PlayState;

// "boss" holds the director; its child "body" is moved by a second track.
class DirectorTest : public AnimFixture {
protected:
  void SetUp() override {
    AnimFixture::SetUp();
    clip("fade", Json::parse(R"({ "curves": [ { "property": "Probe.alpha",
        "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] } ],
        "events": [ { "time": 0.5, "function": "Probe.mark", "args": ["fadeHalf"] } ] })"));
    clip("rise", Json::parse(R"({ "curves": [ { "property": "localPosition",
        "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [0, 2, 0] } ] } ] })"));
    eng::Assets::add("death", eng::TimelineAsset::fromJson(Json::parse(R"({
        "tracks": [ { "path": "", "clip": "fade" }, { "path": "body", "clip": "rise", "start": 0.5 } ],
        "events": [ { "time": 1.5, "function": "Probe.mark", "args": ["last"] },
                    { "time": 0.25, "path": "body", "function": "Probe.mark", "args": ["body"] } ] })"),
                                                       "death"));
    boss_ = scene_.createObject("boss");
    probe_ = boss_->addComponent<Probe>();
    body_ = scene_.createObject("body", &boss_->transform());
    // No curve writes this alpha, so a call that reads @-1 must have reached the body's Probe and
    // not the boss's.
    body_->addComponent<Probe>()->alpha = -1;
    director_ = boss_->addComponent<PlayableDirector>();
    director_->timeline = eng::Assets::get<eng::TimelineAsset>("death");
    director_->onStopped.method = "Probe.mark";
    director_->onStopped.args = Json::array({"stopped"});
  }

  eng::GameObject* boss_ = nullptr;
  eng::GameObject* body_ = nullptr;
  PlayableDirector* director_ = nullptr;
};

// The timeline ends at 1.5 s, where the second track's 1 s of keys runs out. fadeHalf is due at
// 0.5 s but reads 0.75, since it fires in the step from 0.5 to 0.75 s, after that step's pose is
// written.
TEST_F(DirectorTest, TracksAndEventsRunToTheEndThenTheStopBindingFiresOnce) {
  EXPECT_FLOAT_EQ(eng::Assets::get<eng::TimelineAsset>("death")->duration(), 1.5f);
  director_->play();
  frames(1, 0.25f);
  EXPECT_FLOAT_EQ(probe_->alpha, 0.25f);
  EXPECT_EQ(body_->transform().localPosition().y, 0.0f);  // its track starts at 0.5 s
  frames(2, 0.25f);
  // At 0.75 s the track is 0.25 s into its clip, so y is 0.25 x 2 = 0.5.
  EXPECT_FLOAT_EQ(body_->transform().localPosition().y, 0.5f);
  EXPECT_EQ(director_->state(), PlayState::Playing);
  frames(3, 0.25f);
  EXPECT_EQ(director_->state(), PlayState::Stopped);
  EXPECT_FLOAT_EQ(body_->transform().localPosition().y, 2.0f);
  frames(4, 0.25f);
  // Timeline events, track clip events and the end call, in time order.
  EXPECT_EQ(calls(), (std::vector<std::string>{"body@-1", "fadeHalf@0.75", "last@1", "stopped@1"}));
}

// Two frames end at exactly 0.5 s, so the fadeHalf event at that time has not fired yet. The
// second stop() finds the director already stopped and calls nothing.
TEST_F(DirectorTest, StopFiresTheBindingOnceAndKeepsThePose) {
  director_->play();
  frames(2, 0.25f);
  director_->stop();
  director_->stop();
  frames(2, 0.25f);
  EXPECT_FLOAT_EQ(probe_->alpha, 0.5f);
  EXPECT_EQ(calls(), (std::vector<std::string>{"body@-1", "stopped@0.5"}));
}

TEST_F(DirectorTest, GameClockFreezesAtTimeScaleZeroUnscaledRuns) {
  eng::Time::setTimeScale(0);
  director_->play();
  frames(2, 0.25f);
  EXPECT_DOUBLE_EQ(director_->time(), 0.0);
  // Changing the clock midway keeps the time reached, and two frames then add 2 x 0.25 s to 0.
  director_->updateMode = eng::AnimationUpdateMode::UnscaledTime;
  frames(2, 0.25f);
  EXPECT_DOUBLE_EQ(director_->time(), 0.5);
}

TEST_F(DirectorTest, BindingReadFromDataCallsItsNamedTarget) {
  eng::GameObject* other = scene_.createObject("other");
  other->addComponent<Probe>()->alpha = 9;
  eng::LoadContext ctx = eng::LoadContext::runtime();
  // Replaces the binding from SetUp, which names no target and so goes to the director's own
  // object.
  eng::Codec<eng::MethodBinding>::fromJson(
      director_->onStopped, Json::parse(R"({ "target": "other", "method": "Probe.mark", "args": ["far"] })"), ctx);
  director_->play();
  director_->stop();
  // A named target that is gone does not fall back to the owner.
  eng::destroy(other);
  frames(1, 0.25f);
  director_->play();
  director_->stop();
  EXPECT_EQ(calls(), std::vector<std::string>{"far@9"});
}

TEST_F(DirectorTest, BadBindingLogsInsteadOfCalling) {
  eng::log::LogCapture capture;
  const std::vector<std::pair<std::string, Json>> bad = {
      {"Probe.noSuchMethod", Json::array()},
      {"Missing.mark", Json::array()},
      {"Probe.mark", Json::array({1, 2})},
      {"mark", Json::array()}};
  for (const auto& [method, args] : bad) {
    capture.clear();
    director_->onStopped.method = method;
    director_->onStopped.args = args;
    // Each round needs its own play(), because stop() on a director that is already stopped does
    // not use the binding.
    director_->play();
    director_->stop();
    EXPECT_FALSE(capture.lines().empty()) << method;
  }
  EXPECT_TRUE(calls().empty());
}

}  // namespace
}  // namespace animtest
