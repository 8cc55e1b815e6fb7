/*
 * Drives the tint changer and the animation-event sounds in a live scene by stepping time and
 * reading back colours, music and voice counts. Tint tests fill a list of candidate colours, start
 * the change routine and compare the camera background and fog after chosen spans of game time.
 * Sound tests call the event handlers directly on a component that has had one frame to start up.
 * Both fixtures run the MusicFixture set-up first, because they build on its scene, clips and
 * music player.
 */
#include "engine/anim/Animator.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "src/audio/animaSound.h"
#include "src/audio/bgcChan.h"
#include "tests/game/audio/MusicFixture.h"

namespace audiogametest {
namespace {

// Red rises from 0.55 here to 0.9 in the dusk tint, which gives the blend test a channel with a
// known direction.
const eng::Color kSky{0.55f, 0.72f, 0.9f, 1};
const eng::Color kDusk{0.9f, 0.5f, 0.25f, 1};

class TintTest : public MusicFixture {
protected:
  void SetUp() override {
    MusicFixture::SetUp();
    eng::GameObject* cam = scene_.createObject("MainCamera");
    cam->setTag("MainCamera");
    camera_ = cam->addComponent<eng::Camera>();
    camera_->backgroundColor = kSky;
    tint_ = gcont_->addComponent<game::bgcChan>();
    tint_->nowc = kSky;
    music_->fstply = false;  // in-game requests count
    // The colours are set before this first frame, so the component starts from a camera that
    // already shows the sky tint.
    gametest::runFrames(1);
  }
  void change() { tint_->startRoutine("chc", tint_->chc()); }

  eng::Camera* camera_ = nullptr;
  game::bgcChan* tint_ = nullptr;
};

TEST_F(TintTest, NewTintBlendsBackgroundAndFogThenAsksForInGameMusic) {
  EXPECT_EQ(tint_->orCol, kSky);
  tint_->chanc = {kDusk};
  change();
  seconds(0.5);
  // Part way: between the two tints.
  EXPECT_GT(camera_->backgroundColor.r, kSky.r);
  // Strict bounds on both sides show a blend under way without fixing which step the half second
  // landed on.
  EXPECT_LT(camera_->backgroundColor.r, kDusk.r);
  EXPECT_EQ(eng::RenderSettings::fogColor(), camera_->backgroundColor);
  // Ten 0.1 s steps of game time at a time scale of 1.
  seconds(0.7);
  // At 1.2 s the blend is over, and the exact comparison requires it to end on the tint itself,
  // not merely close to it.
  EXPECT_EQ(camera_->backgroundColor, kDusk);
  EXPECT_EQ(eng::RenderSettings::fogColor(), kDusk);
  EXPECT_EQ(tint_->t, 0);
  EXPECT_EQ(tint_->nowc, kDusk);
  // The music request comes later than the blend: silence at 1.2 s, an in-game clip by 2.3 s.
  EXPECT_EQ(heard(), "(silence)");
  seconds(1.1);
  EXPECT_TRUE(heard() == "ingameA" || heard() == "ingameB") << heard();
  EXPECT_EQ(music_->playingTema, "ingame");
}

TEST_F(TintTest, TheTintAlreadyShownEndsWithoutMusic) {
  tint_->chanc = {kSky};
  change();
  // Three seconds outlast the 2.3 s within which a real change is heard, so the silence is not
  // just an early look.
  seconds(3);
  EXPECT_EQ(camera_->backgroundColor, kSky);
  EXPECT_EQ(heard(), "(silence)");
}

TEST_F(TintTest, WithoutAMainCameraNothingHappens) {
  // The component has already started with a working camera, so this covers one that goes away
  // before the change begins.
  camera_->setEnabled(false);
  tint_->chanc = {kDusk};
  change();
  seconds(3);
  EXPECT_EQ(tint_->nowc, kSky);
  EXPECT_EQ(heard(), "(silence)");
}

TEST_F(TintTest, CloudBackStopReturnsToTheStartingBackground) {
  tint_->chanc = {kDusk};
  change();
  seconds(1.5);
  ASSERT_EQ(camera_->backgroundColor, kDusk);
  // Any drawn tint other than the current one leads back to the start.
  tint_->chanc = {kSky};
  tint_->cloudBackStop();
  seconds(1.5);
  EXPECT_EQ(camera_->backgroundColor, kSky);
  // The return is a single request, so its flag has to be down again once the blend is done.
  EXPECT_FALSE(tint_->resetCol);
}

TEST_F(TintTest, AnEmptyTintListIsLeftAlone) {
  tint_->chanc.clear();
  change();
  seconds(2.5);
  EXPECT_EQ(camera_->backgroundColor, kSky);
  EXPECT_EQ(heard(), "(silence)");
}

class AnimationSoundTest : public MusicFixture {
protected:
  void SetUp() override {
    MusicFixture::SetUp();
    obj_ = scene_.createObject("door");
    auto* s = obj_->addComponent<eng::AudioSource>();
    // A source that started by itself could take up a voice and upset the exact counts below.
    s->playOnAwake = false;
    sound_ = obj_->addComponent<game::animaSound>();
    sound_->ados = {clip("creak"), clip("slam")};
    sound_->vols = {0.3f, 0.8f};
    gametest::runFrames(1);
  }
  // Counts voices across the whole audio system, not just those of obj_.
  int busy() const { return eng::audio::AudioSystem::instance().voices().busyCount(); }

  eng::GameObject* obj_ = nullptr;
  game::animaSound* sound_ = nullptr;
};

TEST_F(AnimationSoundTest, EventsPlayTheirClipOnceAndMissingOnesAreReported) {
  ASSERT_NE(sound_->adss.get(), nullptr);
  sound_->ado1();
  EXPECT_EQ(busy(), 1);
  EXPECT_FALSE(sound_->adss->isPlaying());  // a one-shot, not the source's own clip
  eng::log::LogCapture capture;
  // Two clips are configured, so this event has none; the second call must add neither a voice nor
  // another log line.
  sound_->ado5();
  sound_->ado5();
  EXPECT_EQ(busy(), 1);
  EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                          [](const std::string& l) { return l.find("index 5") != std::string::npos; }),
            1);
}

TEST_F(AnimationSoundTest, TriggerEntryWakesTheAnimatorAndPlaysTheFirstClip) {
  auto* animator = obj_->addComponent<eng::Animator>();
  animator->setEnabled(false);
  auto* other = scene_.createObject("marble")->addComponent<eng::BoxCollider>();
  // With both switches still off, an entry changes nothing; the same call is repeated below with
  // them on.
  sound_->onTriggerEnter(*other);
  EXPECT_FALSE(animator->enabled());
  EXPECT_EQ(busy(), 0);
  sound_->useTrg_PlayAni = true;
  sound_->useTrg_PlaySound = true;
  sound_->onTriggerEnter(*other);
  EXPECT_TRUE(animator->enabled());
  EXPECT_EQ(busy(), 1);
}

}  // namespace
}  // namespace audiogametest
