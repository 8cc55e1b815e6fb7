// The mixer on its own, without a device: what a block of output holds for
// voices of known clips.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/internal/SoftwareMixer.h"

namespace audiotest {
namespace {

using eng::audio::Pcm;
using eng::audio::SoftwareMixer;
using eng::audio::VoiceSettings;

// At 1000 frames a second, a clip of this rate and pitch 1 lasts as many output frames as it has
// frames, so the counts below can be read directly.
constexpr int kRate = 1000;

// Stores each sample low byte first, as 16-bit PCM expects: -8192 is 0xe000 and becomes 00 e0.
// Stereo samples must come in interleaved, left then right.
Pcm pcm16(int channels, int rate, const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes;
  for (int16_t s : samples) {
    bytes.push_back(static_cast<uint8_t>(s & 0xff));
    bytes.push_back(static_cast<uint8_t>((s >> 8) & 0xff));
  }
  return Pcm::owning(channels, 16, rate, std::move(bytes));
}

// `frames` mono frames all at `level` (a 16-bit value).
Pcm steady(int frames, int16_t level, int rate = kRate) {
  return pcm16(1, rate, std::vector<int16_t>(static_cast<size_t>(frames), level));
}

// Mixes one block and returns it interleaved, left at even indices and right at odd ones. Voices
// carry on from where the previous block left them, so splitting a run into several calls matters
// to the tests.
std::vector<float> mix(SoftwareMixer& m, int frames) {
  std::vector<float> out(2 * static_cast<size_t>(frames));
  m.mix(out.data(), frames);
  return out;
}

// A started voice with these settings on its own clip.
unsigned play(SoftwareMixer& m, Pcm clip, const VoiceSettings& s = {}) {
  // The settings go in before the start, so the first block is already mixed with them. The
  // buffer's id is not handed back; a test that needs it adds the buffer itself.
  const unsigned v = m.addVoice();
  m.configure(v, s);
  m.start(v, m.addBuffer(std::move(clip)));
  return v;
}

TEST(SoftwareMixerTest, SamplesComeOutWithTheirGainOnBothSides) {
  struct Case {
    const char* name;
    Pcm clip;
    VoiceSettings settings;
    float left, right;
  };
  VoiceSettings half;
  half.gain = 0.5f;
  VoiceSettings loud;
  loud.gain = 3.0f;
  const Pcm eightBit = Pcm::owning(1, 8, kRate, std::vector<uint8_t>(64, 0xc0));
  // 16384 / 32768 is 0.5 and -8192 / 32768 is -0.25. Unsigned 8-bit samples are centred on 128, so
  // 0xc0 gives (192 - 128) / 128 = 0.5. With gain 3 the sample would reach 1.5 and is held at 1.
  const Case cases[] = {
      {"mono at unity", steady(64, 16384), {}, 0.5f, 0.5f},
      {"mono at half gain", steady(64, 16384), half, 0.25f, 0.25f},
      {"negative samples", steady(64, -8192), {}, -0.25f, -0.25f},
      {"8-bit unsigned", eightBit, {}, 0.5f, 0.5f},
      {"clipped to full scale", steady(64, 16384), loud, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareMixer m(kRate);
    play(m, c.clip, c.settings);
    // Half of the clip's 64 frames, so no voice reaches its end within the block.
    const auto out = mix(m, 32);
    for (size_t i = 0; i < out.size(); i += 2) {
      EXPECT_NEAR(out[i], c.left, 1e-4f);
      EXPECT_NEAR(out[i + 1], c.right, 1e-4f);
    }
  }
  // A stereo clip keeps its sides.
  SoftwareMixer m(kRate);
  std::vector<int16_t> sides;
  for (int i = 0; i < 16; ++i) sides.insert(sides.end(), {16384, -8192});
  play(m, pcm16(2, kRate, sides));
  const auto out = mix(m, 8);
  EXPECT_NEAR(out[0], 0.5f, 1e-4f);
  EXPECT_NEAR(out[1], -0.25f, 1e-4f);
}

TEST(SoftwareMixerTest, PitchAndRateSetHowLongAClipLasts) {
  struct Case {
    const char* name;
    int clipRate;
    float pitch;
    int framesHeard;  // output frames before the voice ends
  };
  // The clip has 100 frames, so it lasts 100 * kRate / (clipRate * pitch) output frames: at half
  // the rate, 100 * 1000 / 500 = 200.
  const Case cases[] = {
      {"same rate", kRate, 1.0f, 100},
      {"twice the pitch", kRate, 2.0f, 50},
      {"half the pitch", kRate, 0.5f, 200},
      {"clip at half the output rate", kRate / 2, 1.0f, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareMixer m(kRate);
    VoiceSettings s;
    s.pitch = c.pitch;
    const unsigned v = play(m, steady(100, 16384, c.clipRate), s);
    // Stops one frame before the end, where the voice must still sound. The single frame mixed
    // next uses the clip up, and the voice has to report its end right after that block, not one
    // block later.
    const auto heard = mix(m, c.framesHeard - 1);
    EXPECT_TRUE(m.playing(v));
    EXPECT_NEAR(heard.back(), 0.5f, 1e-4f);
    mix(m, 1);
    EXPECT_FALSE(m.playing(v));
    EXPECT_EQ(mix(m, 4), std::vector<float>(8, 0.0f)) << "an ended voice is silent";
  }
}

TEST(SoftwareMixerTest, ALoopingVoiceWrapsAndResamplesBetweenSamples) {
  SoftwareMixer m(kRate);
  VoiceSettings s;
  s.loop = true;
  // Two frames, 0 then 0.5, at half the output rate: each output frame between them is their mean.
  const unsigned v = play(m, pcm16(1, kRate / 2, {0, 16384}), s);
  // The voice moves half a clip frame per output frame, through 0, 0.5, 1 and 1.5, so four output
  // frames make one pass and twelve make three. At 1.5 the last sample is blended with the first,
  // which a voice that did not wrap its neighbour would get wrong.
  const auto out = mix(m, 12);
  const float expected[] = {0.0f, 0.25f, 0.5f, 0.25f};  // 0.5 back to 0 across the wrap
  for (size_t i = 0; i < 12; ++i) EXPECT_NEAR(out[2 * i], expected[i % 4], 1e-4f) << "frame " << i;
  EXPECT_TRUE(m.playing(v));
}

TEST(SoftwareMixerTest, SpatialVoicesFadeWithDistanceAndLeanToTheirSide) {
  struct Case {
    const char* name;
    eng::Vec3 position;
    bool stereoClip;
    float left, right;
  };
  // Beyond one unit the gain is 1 / distance: 0.5 / 3 at three units and 0.5 / 4 at four. Closer
  // than that it stays at 1 instead of growing. A source straight to one side is silent on the
  // other, and one straight ahead plays on both sides without a further cut.
  const Case cases[] = {
      {"three to the right", {3, 0, 0}, false, 0.0f, 0.5f / 3},
      {"two to the left", {-2, 0, 0}, false, 0.25f, 0.0f},
      {"four ahead", {0, 0, 4}, false, 0.125f, 0.125f},
      {"within one unit is full gain", {0, 0, 0.5f}, false, 0.5f, 0.5f},
      {"a stereo clip keeps its channels", {3, 0, 0}, true, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftwareMixer m(kRate);
    // Listener one unit up, facing +z with +x on its right.
    m.placeListener({0, 1, 0}, {1, 0, 0});
    VoiceSettings s;
    s.spatial = true;
    // Raised by the listener's height, so the table's positions are relative to the listener. A
    // mixer that measured from the origin would get other distances, such as the root of 10
    // instead of 3 in the first case.
    s.position = c.position + eng::Vec3(0, 1, 0);
    // Both clips last 32 frames: the stereo one needs 64 samples for that.
    play(m, c.stereoClip ? pcm16(2, kRate, std::vector<int16_t>(64, 16384)) : steady(32, 16384), s);
    const auto out = mix(m, 8);
    EXPECT_NEAR(out[0], c.left, 1e-4f);
    EXPECT_NEAR(out[1], c.right, 1e-4f);
  }
}

TEST(SoftwareMixerTest, AGainChangeRampsAcrossOneBlock) {
  SoftwareMixer m(kRate);
  VoiceSettings s;
  s.loop = true;
  const unsigned v = play(m, steady(64, 16384), s);
  // This block plays at full gain, which gives the ramp in the next one its starting point.
  mix(m, 10);
  s.gain = 0;
  m.configure(v, s);
  const auto ramp = mix(m, 10);
  // Frame i carries 1 - i / 10 of the old gain: frame 0 is still at 0.5 and frame 9 at 0.05. The
  // target of zero is first reached in the following block, which must be wholly silent.
  for (size_t i = 0; i < 10; ++i) EXPECT_NEAR(ramp[2 * i], 0.5f * (1.0f - static_cast<float>(i) / 10), 1e-4f);
  EXPECT_EQ(mix(m, 4), std::vector<float>(8, 0.0f));
}

TEST(SoftwareMixerTest, RemovingABufferSilencesTheVoicesOnIt) {
  SoftwareMixer m(kRate);
  // Added by hand rather than through play(), because two voices share the buffer and its id is
  // needed to remove it.
  const unsigned buffer = m.addBuffer(steady(64, 16384));
  const unsigned a = m.addVoice(), b = m.addVoice();
  m.start(a, buffer);
  m.start(b, buffer);
  EXPECT_EQ(m.bufferOf(a), buffer);
  m.removeBuffer(buffer);
  EXPECT_FALSE(m.playing(a));
  EXPECT_FALSE(m.playing(b));
  // 0 stands for no buffer, the same value addBuffer returns when it refuses a clip.
  EXPECT_EQ(m.bufferOf(a), 0u);
  EXPECT_EQ(mix(m, 4), std::vector<float>(8, 0.0f));
  m.start(a, buffer);
  EXPECT_FALSE(m.playing(a)) << "a removed buffer cannot start again";
}

TEST(SoftwareMixerTest, RefusesLayoutsItCannotPlay) {
  SoftwareMixer m(kRate);
  // Twelve bytes make whole frames in this layout (two of 6 bytes) and in the 24-bit one (four of
  // 3 bytes), so it is the channel count or sample size that is refused, not the length.
  EXPECT_EQ(m.addBuffer(Pcm::owning(3, 16, kRate, std::vector<uint8_t>(12))), 0u);
  EXPECT_EQ(m.addBuffer(Pcm::owning(1, 24, kRate, std::vector<uint8_t>(12))), 0u);
  EXPECT_EQ(m.addBuffer(Pcm::owning(1, 16, 0, std::vector<uint8_t>(12))), 0u);
  EXPECT_EQ(m.addBuffer(Pcm::owning(1, 16, kRate, {})), 0u);
}

}  // namespace
}  // namespace audiotest
