/*
 * Checks clips from raw bytes up to the sounds the game ships. The first two suites call fromPcm()
 * and fromWavFile() directly, where bad input yields null. The third asks Assets for a clip by
 * name, where a missing or damaged file yields a silent clip instead. The last one loads the
 * shipped clips by name and measures their layout, length, loudness and the way they end.
 */
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/WavFile.h"

namespace audiotest {
namespace {

namespace fs = std::filesystem;
using eng::AudioClip;

struct LayoutCase {
  const char* name;
  int channels, bits, rate;
  size_t bytes;
};

class BadLayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(BadLayoutTest, IsRefused) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(AudioClip::fromPcm(c.channels, c.bits, c.rate, std::vector<uint8_t>(c.bytes)), nullptr);
}

// Apart from HalfAFrame and Empty, the 60 bytes make whole frames, so the layout alone can cause
// the refusal: 10 frames of 6 bytes for three channels, 20 of 3 bytes for 24 bits. HalfAFrame has
// 6 bytes where a 16-bit stereo frame takes 4, which is one and a half.
INSTANTIATE_TEST_SUITE_P(Cases, BadLayoutTest,
                         testing::Values(LayoutCase{"ThreeChannels", 3, 16, 22050, 60},
                                         LayoutCase{"TwentyFourBit", 1, 24, 22050, 60},
                                         LayoutCase{"ZeroRate", 1, 16, 0, 60},
                                         LayoutCase{"HalfAFrame", 2, 16, 22050, 6},
                                         LayoutCase{"Empty", 1, 8, 22050, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class WavLoadTest : public testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("glintrun-wav-" + std::to_string(getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(WavLoadTest, PcmFilesBecomeClipsWithTheirLayout) {
  struct Case {
    int channels, bits, rate;
    std::string data;
  };
  // The lengths are spelled out because the first string contains a zero byte, at which a plain
  // literal would end.
  const std::vector<Case> cases = {{1, 8, 11025, std::string("\x80\xff\x00\x80", 4)},
                                   {2, 16, 44100, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8)}};
  for (const Case& c : cases) {
    const fs::path file = dir_ / "clip.wav";
    writeWav(file, 1, c.channels, c.bits, c.rate, c.data);
    auto clip = AudioClip::fromWavFile(file);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->bitsPerSample(), c.bits);
    EXPECT_EQ(clip->frequency(), c.rate);
    EXPECT_EQ(std::string(clip->data().begin(), clip->data().end()), c.data);
    // Whole frames over the rate: 4 bytes at 1 byte a frame are 4 / 11025 s, and 8 bytes at 4 a
    // frame are 2 / 44100 s.
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.data.size() / (c.channels * c.bits / 8)) / c.rate);
  }
}

TEST_F(WavLoadTest, FloatSamplesAndMissingFilesAreRefused) {
  // Format 3 is floating point in a WAV header, where 1 is PCM. The 16 bytes are four whole
  // samples, so it is the format that gets refused.
  writeWav(dir_ / "float.wav", 3, 1, 32, 22050, std::string(16, '\0'));
  EXPECT_EQ(AudioClip::fromWavFile(dir_ / "float.wav"), nullptr);
  EXPECT_EQ(AudioClip::fromWavFile(dir_ / "absent.wav"), nullptr);
}

class MissingClipTest : public AudioFixture {};

// A clip file that is gone or damaged must not stop the game: it is reported
// once, with its path, and plays as silence.
TEST_F(MissingClipTest, PlaysAsSilenceAndIsReportedOnceWithItsPath) {
  const fs::path broken = eng::Resources::path("audio/glintrun-test-damaged.wav");
  // The unnamed stream closes at the end of this statement, so the bytes are written out before
  // the clip is loaded.
  std::ofstream(broken, std::ios::binary) << "RIFF garbage";
  for (const char* name : {"glintrun-test-absent", "glintrun-test-damaged"}) {
    SCOPED_TRACE(name);
    eng::log::LogCapture capture;
    AudioClip* first = eng::Assets::get<AudioClip>(name);
    // The second request returns the clip made by the first, and the path must not be logged again
    // for it.
    AudioClip* again = eng::Assets::get<AudioClip>(name);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, again);
    EXPECT_TRUE(std::all_of(first->data().begin(), first->data().end(), [](uint8_t b) { return b == 0; }));
    const std::string path = eng::Resources::path(std::string("audio/") + name + ".wav").string();
    EXPECT_EQ(std::count_if(capture.lines().begin(), capture.lines().end(),
                            [&](const std::string& l) { return l.find(path) != std::string::npos; }),
              1);
    auto* s = source("speaker", first);
    s->play();
    EXPECT_TRUE(s->isPlaying());
    frames(1);
  }
  fs::remove(broken);
}

// The clips the game asks for by name, as the sound generator writes them:
// effects stay short, music loops run long enough not to wear on the ear.
struct ShippedClip {
  const char* name;
  float minSeconds, maxSeconds;
  // Picks the check on the clip's ending. It does not follow from the length, as "rolling" is
  // short and loops.
  bool loops;
};

constexpr float kMusicMin = 30.0f, kMusicMax = 45.0f;

const ShippedClip kShipped[] = {
    {"bt1", 0, 0.5f, false},       {"bt2", 0, 0.5f, false},        {"bt3", 0, 0.5f, false},
    {"bt4", 0, 0.5f, false},       {"bt5", 0, 0.5f, false},        {"hit", 0, 1.0f, false},
    {"hitGround", 0, 1.0f, false}, {"break", 0, 1.5f, false},      {"coin", 0, 1.0f, false},
    {"gem", 0, 1.5f, false},       {"shoot", 0, 1.0f, false},      {"stretch", 0, 1.5f, false},
    {"clear", 0, 3.0f, false},     {"fail", 0, 3.0f, false},       {"boss_hit", 0, 1.5f, false},
    {"explode", 0, 2.5f, false},   {"elec", 0, 1.5f, false},       {"rolling", 0, 4.0f, true},
    {"pay", 0, 2.0f, false},       {"nocoin", 0, 1.0f, false},     {"buy", 0, 2.0f, false},
    {"warp", 0, 2.5f, false},      {"score", 0, 1.5f, false},
    {"bgm_title", kMusicMin, kMusicMax, true},   {"bgm_play", kMusicMin, kMusicMax, true},
    {"bgm_play2", kMusicMin, kMusicMax, true},   {"bgm_boss", kMusicMin, kMusicMax, true},
    {"bgm_bossclr", kMusicMin, kMusicMax, true}, {"bgm_clear", kMusicMin, kMusicMax, true}};

class ShippedClipTest : public AudioFixture, public testing::WithParamInterface<ShippedClip> {};

TEST_P(ShippedClipTest, LoadsByNameAsAudibleMonoOfItsLengthWithoutClipping) {
  const ShippedClip& c = GetParam();
  AudioClip* clip = eng::Assets::get<AudioClip>(c.name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels(), 1);
  EXPECT_EQ(clip->bitsPerSample(), 16);
  EXPECT_EQ(clip->frequency(), kRate);
  EXPECT_GE(clip->length(), c.minSeconds);
  EXPECT_LE(clip->length(), c.maxSeconds);
  std::vector<int> s(clip->frames());
  // Low byte first; the cast to 16 bits brings the sign back: 0x18 and 0xFC join to 64536, which
  // becomes -1000.
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<int16_t>(clip->data()[2 * i] | clip->data()[2 * i + 1] << 8);
  int peak = 0;
  // The samples are held as int, so the magnitude of -32768 fits and counts as clipped as well.
  for (int v : s) peak = std::max(peak, std::abs(v));
  EXPECT_GT(peak, 3000) << "too quiet";
  EXPECT_LT(peak, 32767) << "clipped";
  if (c.loops) {
    // The wrap from the last sample to the first is an ordinary step, not a click.
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // Puts the 99th-percentile step at its sorted place without sorting the rest. For 30 s at
    // 22050 Hz there are 661499 steps and the index is 654884, so about one step in a hundred may
    // be larger, and a few loud jumps do not set the limit for the wrap.
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    EXPECT_LE(std::abs(s.front() - s.back()), steps[steps.size() * 99 / 100]);
  } else {
    // One-shots fade out rather than stop with a click.
    EXPECT_LT(std::abs(s.back()), 200);
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedClipTest, testing::ValuesIn(kShipped),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace audiotest
