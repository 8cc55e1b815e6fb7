/*
 * Follows a source's playing state as frames go by: how long a clip lasts, what starts it without
 * a call to play() and what ends it early. The fixture's source() and clip() build the objects,
 * frames(n) advances the clock and isPlaying() is read on either side of a change. Calls on the
 * source or its object are checked at once, while a swapped or unloaded clip is checked after one
 * frame has run.
 */
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"

namespace audiotest {
namespace {

using eng::AudioSource;

// A 1 s clip played at `pitch` under `timeScale`, in frames of 0.1 s.
struct LengthCase {
  const char* name;
  float pitch;
  float timeScale;
  // The last frame count at which the clip must still sound; one frame more ends it. At pitch 2
  // the 1 s clip lasts 0.5 s, or 5 frames, so the value is 4.
  int framesStillPlaying;
};

class SourceLengthTest : public AudioFixture, public testing::WithParamInterface<LengthCase> {};

TEST_P(SourceLengthTest, PlaysForTheClipLengthOverPitchOnRealTime) {
  const LengthCase& c = GetParam();
  AudioSource* s = source("speaker", clip("one", 1.0f));
  s->pitch = c.pitch;
  // Scales of 0 and 0.25 expect the same 9 frames as a scale of 1. If playback followed scaled
  // time, the frozen case would never end.
  eng::Time::setTimeScale(c.timeScale);
  s->play();
  frames(c.framesStillPlaying);
  EXPECT_TRUE(s->isPlaying());
  frames(1);
  EXPECT_FALSE(s->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, SourceLengthTest,
                         testing::Values(LengthCase{"Normal", 1.0f, 1.0f, 9}, LengthCase{"Double", 2.0f, 1.0f, 4},
                                         LengthCase{"Half", 0.5f, 1.0f, 19},
                                         LengthCase{"TimeFrozen", 1.0f, 0.0f, 9},
                                         LengthCase{"SlowMotion", 1.0f, 0.25f, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioFixture, LoopingPlaysUntilStopped) {
  AudioSource* s = source("music", clip("loop", 0.5f));
  s->loop = true;
  s->play();
  // Three seconds, or six passes over the 0.5 s clip.
  frames(30);
  EXPECT_TRUE(s->isPlaying());
  s->stop();
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, EnablingWithPlayOnAwakeStartsAndDisablingStops) {
  eng::AudioClip* rolling = clip("rolling", 0.5f);
  AudioSource* s = source("marble");
  // Disabled while the clip and loop flag are set, so that enabling is the step that starts
  // playback. The test relies on playOnAwake being on until it is turned off below.
  s->setEnabled(false);
  s->clip = rolling;
  s->loop = true;
  EXPECT_FALSE(s->isPlaying());
  s->setEnabled(true);
  EXPECT_TRUE(s->isPlaying());
  s->setEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->setEnabled(true);
  // Deactivating the whole object has to act on the source just as disabling the component does.
  s->gameObject().setActive(false);
  EXPECT_FALSE(s->isPlaying());
  s->gameObject().setActive(true);
  EXPECT_TRUE(s->isPlaying());
  s->playOnAwake = false;
  s->setEnabled(false);
  s->setEnabled(true);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioFixture, PlayOnADisabledSourceOrWithoutAClipIsIgnored) {
  eng::log::LogCapture capture;
  // This source is enabled and lacks only a clip; the one below has a clip and is only disabled.
  // Each refusal therefore has a single cause and its own log message.
  AudioSource* bare = source("bare");
  bare->play();
  EXPECT_FALSE(bare->isPlaying());
  AudioSource* off = source("off", clip("c", 1.0f));
  off->playOnAwake = false;
  off->setEnabled(false);
  off->play();
  off->playOneShot(off->clip, 1.0f);
  EXPECT_FALSE(off->isPlaying());
  EXPECT_TRUE(capture.contains("no clip"));
  EXPECT_TRUE(capture.contains("disabled source"));
}

TEST_F(AudioFixture, SwappingTheClipStopsThePlayingOne) {
  AudioSource* s = source("bgm", clip("title", 5.0f));
  s->play();
  s->clip = clip("boss", 5.0f);
  frames(1);
  // The new clip does not take over by itself: the source stops, already names the new clip, and
  // needs another play().
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->clipName(), "boss");
  s->play();
  frames(1);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioFixture, UnloadingAPlayingClipStopsTheSource) {
  AudioSource* s = source("bgm", clip("title", 5.0f));
  s->play();
  // Drops the clip while the source is still playing it, so the source has to notice the loss
  // within the next frame.
  eng::Assets::clear();
  frames(1);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->clipName(), "");
}

TEST_F(AudioFixture, ReflectedCallsReachTheSource) {
  // Only the name matters here: setting the reflected field to "coin" has to find this clip by it.
  clip("coin", 0.2f);
  AudioSource* s = source("pickup");
  const eng::TypeInfo& type = s->typeInfo();
  eng::LoadContext ctx = eng::LoadContext::runtime();
  type.field("clip")->set(*s, "coin", ctx);
  type.method("play")->invoke(*s, eng::Json::array());
  EXPECT_EQ(type.method("isPlaying")->invoke(*s, eng::Json::array()), true);
  EXPECT_EQ(type.method("clipName")->invoke(*s, eng::Json::array()), "coin");
}

TEST_F(AudioFixture, AListenerAndSpatialSourcesRunWithoutErrors) {
  eng::log::LogCapture capture;
  eng::GameObject* cam = scene_.createObject("MainCamera");
  cam->addComponent<eng::AudioListener>();
  cam->transform().setPosition({1, 2, 3});
  AudioSource* s = source("bumper", clip("bump", 1.0f));
  s->spatial = true;
  s->transform().setPosition({4, 0, 0});
  s->play();
  frames(3);
  EXPECT_TRUE(s->isPlaying());
  // No positions or levels are checked, only that the spatial path logs no failure and keeps the
  // clip playing.
  for (const auto& l : capture.lines()) EXPECT_EQ(l.find("failed"), std::string::npos) << l;
}

}  // namespace
}  // namespace audiotest
