/*
 * Checks when a clip holds sample bytes in memory and what it yields once its file has changed. A
 * clip from a file starts with its length alone, loads the bytes on data(), drops them when
 * buffer() has passed them on, and can load them again. samplesForMixer() is a second way to the
 * bytes that keeps no copy in the clip. A clip made in memory has no file to return to, so it
 * keeps its bytes.
 */
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/audio/internal/SoftwareMixer.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/engine/audio/WavFile.h"

namespace audiotest {
namespace {

namespace fs = std::filesystem;
using eng::AudioClip;

// Clips read from files hold their samples only while they are needed.
class ClipSamplesTest : public AudioFixture {
protected:
  void SetUp() override {
    AudioFixture::SetUp();
    // The process id keeps test programs that run side by side off one another's file.
    file_ = fs::temp_directory_path() / ("glintrun-clipsamples-" + std::to_string(getpid()) + ".wav");
  }
  void TearDown() override {
    fs::remove(file_);
    AudioFixture::TearDown();
  }
  fs::path file_;
  // No byte is zero, so these samples cannot pass for silence. The 12 bytes make 3 frames of
  // 16-bit stereo or 6 of 16-bit mono.
  const std::string samples_{"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c", 12};
};

TEST_F(ClipSamplesTest, AFileClipKnowsItsLengthBeforeDecodingAndHandsItsSamplesToTheMixer) {
  writeWav(file_, 1, 2, 16, 8000, samples_);
  auto clip = AudioClip::fromWavFile(file_);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->residentBytes(), 0u);
  EXPECT_EQ(clip->frames(), 3u);
  EXPECT_FLOAT_EQ(clip->length(), 3.0f / 8000);

  EXPECT_EQ(std::string(clip->data().begin(), clip->data().end()), samples_);
  EXPECT_EQ(clip->residentBytes(), samples_.size());
  ASSERT_NE(clip->buffer(), 0u) << "the dummy output is open in tests";
  EXPECT_EQ(clip->residentBytes(), 0u);
  // Asked again, the samples come back from the file unchanged.
  EXPECT_EQ(std::string(clip->data().begin(), clip->data().end()), samples_);
}

TEST_F(ClipSamplesTest, TheMixerReadsAFilesSamplesWhereTheyLieAndAChangedFileAsSilence) {
  writeWav(file_, 1, 1, 16, 8000, samples_);
  auto clip = AudioClip::fromWavFile(file_);
  ASSERT_NE(clip, nullptr);
  const eng::audio::Pcm mapped = clip->samplesForMixer();
  EXPECT_EQ(std::string(mapped.bytes.begin(), mapped.bytes.end()), samples_);
  EXPECT_EQ(mapped.frames(), 6u);
  EXPECT_EQ(clip->residentBytes(), 0u) << "no copy in memory";

  // Rewritten with another layout: the clip keeps its length, in silence.
  writeWav(file_, 1, 2, 8, 8000, samples_);
  eng::log::LogCapture capture;
  const eng::audio::Pcm changed = clip->samplesForMixer();
  // Zero bytes are silence because the clip keeps its 16-bit layout; 8-bit WAV samples rest at 128
  // instead.
  EXPECT_EQ(std::vector<uint8_t>(changed.bytes.begin(), changed.bytes.end()), std::vector<uint8_t>(samples_.size(), 0));
  EXPECT_EQ(changed.channels, 1);
  EXPECT_TRUE(capture.contains(file_.string()));
}

TEST_F(ClipSamplesTest, AClipMadeInMemoryKeepsItsSamples) {
  AudioClip* c = clip("tone", 0.05f);
  const size_t bytes = c->residentBytes();
  ASSERT_GT(bytes, 0u);
  ASSERT_NE(c->buffer(), 0u);
  EXPECT_EQ(c->residentBytes(), bytes);
}

TEST_F(ClipSamplesTest, AFileChangedUnderTheGamePlaysAsSilenceOfTheSameLengthAndSaysSo) {
  writeWav(file_, 1, 1, 16, 8000, samples_);
  auto clip = AudioClip::fromWavFile(file_);
  ASSERT_NE(clip, nullptr);
  // 16-bit mono and 8-bit stereo both take 2 bytes a frame and the bytes are the same, so the
  // amount of data does not give the change away; only the layout does.
  writeWav(file_, 1, 2, 8, 8000, samples_);
  eng::log::LogCapture capture;
  const std::vector<uint8_t>& data = clip->data();
  EXPECT_EQ(data, std::vector<uint8_t>(samples_.size(), 0));
  EXPECT_EQ(clip->frames(), 6u);
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].find(file_.string()), std::string::npos);
}

}  // namespace
}  // namespace audiotest
