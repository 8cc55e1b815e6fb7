#include <algorithm>
#include <map>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "src/audio/audioSlider.h"
#include "src/game/SceneAccess.h"
#include "tests/game/audio/MusicFixture.h"

namespace audiogametest {
namespace {

// One request from a given state, checked after its second's wait and any fade.
struct RequestCase {
  const char* what;
  const char* before;  // clip playing when the request is made, "" for silence
  bool fstply;
  const char* tema;
  bool bgmOn;
  const char* request;
  const char* heard;  // "(silence)" when nothing plays
  const char* temaAfter;
  bool loops;
};

const RequestCase kRequests[] = {
    {"TitleFromSilence", "", true, "", true, "title", "title", "title", false},
    {"TitleOverTheBossTheme", "boss", true, "boss", true, "title", "title", "title", false},
    {"BossLoops", "", true, "title", true, "boss", "boss", "boss", true},
    {"BossThemeAlreadyPlayingGoesOn", "boss", true, "boss", true, "boss", "boss", "boss", true},
    {"InGameBeforeAnyInstantTrack", "", true, "title", true, "ingame", "(silence)", "title", false},
    {"InGameAfterAnInstantTrack", "", false, "title", true, "ingame", "ingame?", "ingame", false},
    {"InGameOverTheBossTheme", "boss", false, "boss", true, "ingame", "ingame?", "ingame", false},
    {"InGameWhileInGamePlays", "ingameB", false, "ingame", true, "ingame", "ingameB", "ingame", false},
    {"FirstInstantTrackIsTheFirst", "", true, "title", true, "instantBgm", "instantA", "title", false},
    {"InstantWhileMusicPlays", "title", true, "title", true, "instantBgm", "title", "title", false},
    {"ClearInSilence", "", false, "ingame", true, "clear", "clear", "ingame", false},
    {"ClearWaitsForSilence", "ingameA", false, "ingame", true, "clear", "ingameA", "ingame", false},
    {"BossClearFadesTheBossOut", "boss", false, "boss", true, "bossclr", "bossclr", "boss", false},
    {"UnknownName", "", true, "title", true, "credits", "(silence)", "title", false},
    {"SwitchedOff", "", true, "", false, "title", "(silence)", "", false},
};

class MusicRequestTest : public MusicFixture, public testing::WithParamInterface<RequestCase> {};

TEST_P(MusicRequestTest, ReachesItsTrack) {
  const RequestCase& c = GetParam();
  if (*c.before) playing(c.before);
  music_->fstply = c.fstply;
  music_->playingTema = c.tema;
  music_->bgmOn = c.bgmOn;
  music_->play(c.request);
  seconds(0.9);
  // Nothing changes during the request's first second.
  EXPECT_EQ(heard(), *c.before ? std::string(c.before) : std::string("(silence)"));
  seconds(1.5);
  const std::string expected = c.heard;
  if (expected == "ingame?")
    EXPECT_TRUE(heard() == "ingameA" || heard() == "ingameB") << heard();
  else
    EXPECT_EQ(heard(), expected);
  EXPECT_EQ(music_->playingTema, c.temaAfter);
  if (source_->isPlaying()) {
    EXPECT_FLOAT_EQ(source_->volume, music_->vol);
    EXPECT_EQ(source_->loop, c.loops);
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, MusicRequestTest, testing::ValuesIn(kRequests),
                         [](const auto& info) { return std::string(info.param.what); });

using MusicTest = MusicFixture;

// The fade lowers the volume a tenth every 0.1 s of real time, frozen game or
// not, and the next track starts once it is silent.
TEST_F(MusicTest, FadeRunsOnRealTimeInTenthsBeforeTheNextTrack) {
  playing("title");
  eng::Time::setTimeScale(0);
  music_->play("boss");
  seconds(1.0 + 1.0 / 60);
  EXPECT_NEAR(source_->volume, 0.4f, 1e-5f);
  seconds(0.2);
  EXPECT_NEAR(source_->volume, 0.2f, 1e-5f);
  EXPECT_EQ(heard(), "title");
  seconds(0.35);
  EXPECT_EQ(heard(), "boss");
  EXPECT_FLOAT_EQ(source_->volume, 0.5f);
}

// The clear sequence asks for "clear" and "bossclr" together: the jingle
// starts in the silence, and the boss-clear request then fades it out.
TEST_F(MusicTest, ClearAndBossClearTogetherEndOnTheBossClearTrack) {
  music_->play("clear");
  music_->play("bossclr");
  seconds(1.05);
  EXPECT_EQ(heard(), "clear");
  seconds(1.0);
  EXPECT_EQ(heard(), "bossclr");
}

// A list of one clip, or a source still holding the only candidate, must not
// keep the draw spinning: the request ends and plays what there is.
TEST_F(MusicTest, OneClipListsNeverSpinTheDraw) {
  music_->ingame = {clip("ingameA")};
  music_->instantBgm = {clip("ingameA")};
  music_->fstply = true;
  source_->clip = clip("ingameA");
  music_->play("instantBgm");
  seconds(1.1);
  EXPECT_EQ(heard(), "ingameA");
  EXPECT_FALSE(music_->fstply);
  source_->stop();
  music_->playedAcIngame = clip("ingameA");
  music_->play("ingame");
  seconds(1.1);
  EXPECT_EQ(heard(), "ingameA");
}

// When the drawn in-game track is the one the source holds, the draw repeats
// while it is the last one started, so the other track comes next.
TEST_F(MusicTest, InGameAvoidsTheTrackJustPlayed) {
  music_->fstply = false;
  music_->playingTema = "ingame";
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    eng::Random::global().reseed(seed);
    source_->clip = clip("ingameA");
    source_->stop();
    music_->playedAcIngame = clip("ingameA");
    music_->play("ingame");
    seconds(1.1);
    EXPECT_EQ(heard(), "ingameB");
    EXPECT_EQ(music_->playedAcIngame.get(), clip("ingameB"));
  }
}

// After the first instant track, three requests in five are let go.
TEST_F(MusicTest, LaterInstantTracksPlayTwiceInFive) {
  music_->fstply = false;
  int played = 0;
  const int requests = 200;
  std::map<std::string, int> which;
  for (int i = 0; i < requests; ++i) {
    source_->stop();
    music_->play("instantBgm");
    seconds(1.05);
    if (source_->isPlaying()) {
      ++played;
      ++which[source_->clipName()];
    }
  }
  EXPECT_GT(played, requests * 3 / 10);
  EXPECT_LT(played, requests * 5 / 10);
  EXPECT_GT(which["instantA"], 0);
  EXPECT_GT(which["instantB"], 0);
}

TEST_F(MusicTest, BossClearFadeStopsTheMusicOnlyWithABossClearTrack) {
  playing("ingameA");
  music_->bossclear = nullptr;
  music_->startRoutine("bgmPade", music_->bgmPade());
  seconds(1.5);
  EXPECT_EQ(heard(), "ingameA");
  music_->bossclear = clip("bossclr");
  music_->startRoutine("bgmPade", music_->bgmPade());
  seconds(0.5);
  EXPECT_LT(source_->volume, 0.5f);
  EXPECT_EQ(heard(), "ingameA");
  seconds(0.8);
  EXPECT_EQ(heard(), "(silence)");
}

// Slider level -> mixer decibels.
TEST(AudioSliderTest, LevelsBelowMinus24MuteAndNothingGoesAboveZero) {
  const std::vector<std::pair<float, float>> cases = {
      {0.0f, 0.0f},     {-6.5f, -6.5f},   {-24.0f, -24.0f}, {-24.5f, -80.0f},   {-80.0f, -80.0f},
      {-200.0f, -80.0f}, {12.0f, 0.0f},   {NAN, -80.0f},    {-INFINITY, -80.0f}, {INFINITY, 0.0f}};
  for (const auto& [level, db] : cases) EXPECT_EQ(game::audioSlider::decibelsFor(level), db) << level;
}

TEST_F(MusicTest, SlidersSetTheirOwnGroupOnly) {
  auto* sliders = scene_.createObject("audioSliders")->addComponent<game::audioSlider>();
  sliders->musicVol(-30);
  sliders->soundVol(-12);
  float music = 1, sound = 1, master = 1;
  ASSERT_TRUE(eng::AudioMixer::main().getFloat("musicVol", music));
  ASSERT_TRUE(eng::AudioMixer::main().getFloat("soundVol", sound));
  ASSERT_TRUE(eng::AudioMixer::main().getFloat("master", master));
  EXPECT_EQ(music, -80);
  EXPECT_EQ(sound, -12);
  EXPECT_EQ(master, 0);
  EXPECT_EQ(source_->effectiveGain(), 0.0f);
  // The handler's mixer, as scripts and scene events see it.
  const nlohmann::json expected = {{"master", 0.0}, {"musicVol", -80.0}, {"soundVol", -12.0}};
  EXPECT_EQ(game::scene::field(sliders->gameObject().getComponent<game::audioSlider>(), "masterMixer"), expected);
  eng::log::LogCapture capture;
  EXPECT_TRUE(game::scene::setField(&sliders->gameObject(), "audioSlider", "masterMixer",
                                    {{"master", -80}, {"soundVol", "loud"}}));
  ASSERT_TRUE(eng::AudioMixer::main().getFloat("master", master));
  ASSERT_TRUE(eng::AudioMixer::main().getFloat("soundVol", sound));
  EXPECT_EQ(master, -80);
  EXPECT_EQ(sound, -12);
  EXPECT_TRUE(capture.contains("soundVol"));
}

}  // namespace
}  // namespace audiogametest
