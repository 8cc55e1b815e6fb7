/*
 * Pins down how the mixer turns decibels into linear gain and how a source's final gain is built
 * on that. The tests climb from the bare conversion, through a group's gain multiplied by the
 * master's, to a source that adds its own volume and mute. The mixer is one shared object reached
 * through main(), so its parameters outlive a single call; the source test never sets "master" and
 * relies on it starting at 0 dB.
 */
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"

namespace audiotest {
namespace {

using eng::AudioMixer;

TEST(MixerDecibelsTest, GainFollowsTenToTheDbOverTwentyWithSilenceAtMinusEighty) {
  // -6.0206 dB is 20 * log10(0.5), hence the gain of one half. -79.9 dB still follows the formula,
  // while -80 and below are exactly zero. 40 dB would be 100 by the formula but comes out as 10,
  // the gain at 20 dB.
  const std::vector<std::pair<float, float>> cases = {
      {0.0f, 1.0f}, {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-79.9f, 1.0116e-4f},
      {-80.0f, 0.0f}, {-200.0f, 0.0f}, {20.0f, 10.0f}, {40.0f, 10.0f}};
  // The tolerance is relative, so the tiny gain at -79.9 dB is checked as strictly as the large
  // ones, and an expected 0 must be met exactly.
  for (const auto& [db, gain] : cases) EXPECT_NEAR(AudioMixer::decibelsToGain(db), gain, gain * 1e-3f) << db << " dB";
  EXPECT_EQ(AudioMixer::decibelsToGain(-80.0f), 0.0f);
}

struct ChainCase {
  const char* name;
  float master, music, sound;
  const char* group;
  float expected;
};

class MixerChainTest : public AudioFixture, public testing::WithParamInterface<ChainCase> {};

TEST_P(MixerChainTest, GroupGainMultipliesDownToMaster) {
  const ChainCase& c = GetParam();
  AudioMixer& m = AudioMixer::main();
  ASSERT_TRUE(m.setFloat("master", c.master));
  ASSERT_TRUE(m.setFloat("musicVol", c.music));
  ASSERT_TRUE(m.setFloat("soundVol", c.sound));
  EXPECT_NEAR(m.groupGain(c.group), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MixerChainTest,
                         testing::Values(ChainCase{"AllUnity", 0, 0, 0, "Sound", 1.0f},
                                         ChainCase{"MasterSilencesMusic", -80, 0, 0, "Music", 0.0f},
                                         ChainCase{"SoundDoesNotTouchMusic", 0, 0, -80, "Music", 1.0f},
                                         ChainCase{"HalvesMultiply", -6.0206f, -6.0206f, 0, "Music", 0.25f},
                                         ChainCase{"MasterGroupIgnoresChildren", -6.0206f, -80, -80, "Master", 0.5f},
                                         ChainCase{"UnknownGroupPlaysAsMaster", -6.0206f, -80, -80, "Voices", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioFixture, ParametersReadBackClampedAndRejectBadInput) {
  AudioMixer& m = AudioMixer::main();
  eng::log::LogCapture capture;
  // Starts at a value none of the readings below expects, so a getFloat that left it untouched
  // would show.
  float db = 1;
  EXPECT_TRUE(m.setFloat("soundVol", -120.0f));
  ASSERT_TRUE(m.getFloat("soundVol", db));
  EXPECT_EQ(db, AudioMixer::kSilenceDb);
  // NaN is refused rather than clamped, and the value stored before it stays.
  EXPECT_FALSE(m.setFloat("soundVol", std::numeric_limits<float>::quiet_NaN()));
  ASSERT_TRUE(m.getFloat("soundVol", db));
  EXPECT_EQ(db, AudioMixer::kSilenceDb);
  EXPECT_FALSE(m.setFloat("volume", 0));
  EXPECT_FALSE(m.setFloat("volume", 0));
  EXPECT_FALSE(m.getFloat("volume", db));
  // Two sets and one get used the unknown name, yet only one log line may mention it.
  int unknown = 0;
  for (const auto& l : capture.lines()) unknown += l.find("'volume'") != std::string::npos;
  EXPECT_EQ(unknown, 1);
}

TEST_F(AudioFixture, SourceGainTakesVolumeMuteAndItsGroup) {
  eng::AudioSource* s = source("speaker");
  s->outputGroup = "Sound";
  s->volume = 0.5f;
  EXPECT_FLOAT_EQ(s->effectiveGain(), 0.5f);
  AudioMixer::main().setFloat("soundVol", -6.0206f);
  EXPECT_NEAR(s->effectiveGain(), 0.25f, 1e-5f);
  // A volume above 1 counts as 1: the result is 1 * 0.5 from the group, not 1.5.
  s->volume = 3.0f;
  EXPECT_NEAR(s->effectiveGain(), 0.5f, 1e-5f);
  s->mute = true;
  EXPECT_EQ(s->effectiveGain(), 0.0f);
}

}  // namespace
}  // namespace audiotest
