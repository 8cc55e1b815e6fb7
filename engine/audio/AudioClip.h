#pragma once
// A sound: mono or stereo 8/16-bit PCM, handed to the mixer as a buffer on
// first play. Loaded by name from assets/audio/<name>.wav. A clip read from a
// plain PCM file knows its layout from the header; its samples are decoded
// when first needed; the mixer plays a file's samples from a read-only mapping
// of it, so they cost no private memory, and a clip made in memory hands it a
// copy.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Assets.h"

namespace eng {

namespace audio {
struct Pcm;
}

class AudioClip final : public Asset {
public:
  ~AudioClip() override;

  // Interleaved frames: 8-bit unsigned or 16-bit signed little-endian.
  // Null (logged) when the layout is not one of those or the data is cut short.
  static std::unique_ptr<AudioClip> fromPcm(int channels, int bitsPerSample, int frequency,
                                            std::vector<uint8_t> data);
  static std::unique_ptr<AudioClip> fromWavFile(const std::filesystem::path& file);
  // A few milliseconds of silence.
  static std::unique_ptr<AudioClip> silence();
  // The loader behind Assets::get<AudioClip>(name). A file that is missing or
  // unreadable is logged (once: the store keeps the result) and stands in as
  // silence, so the game plays on without it.
  static std::unique_ptr<Asset> load(std::string_view name);

  int channels() const { return channels_; }
  int bitsPerSample() const { return bits_; }
  int frequency() const { return frequency_; }
  size_t frames() const { return frames_; }
  // Seconds at pitch 1.
  float length() const { return static_cast<float>(frames()) / static_cast<float>(frequency_); }
  // The samples, decoded from the file first if they are not in memory.
  const std::vector<uint8_t>& data() const;
  // Bytes of samples held in memory now (0 while they wait in the file).
  size_t residentBytes() const { return data_.size(); }

  // The mixer's buffer, made on first use; 0 while the game runs silent.
  unsigned buffer();
  // The samples as the mixer takes them: a plain PCM file's where they lie in
  // the file, mapped (any copy in memory is dropped); else a copy.
  audio::Pcm samplesForMixer();

private:
  AudioClip() = default;
  // Reads every sample now; null (logged) when the file is not a clip.
  static std::unique_ptr<AudioClip> decodeWavFile(const std::filesystem::path& file);

  size_t frameBytes() const { return static_cast<size_t>(channels_ * bits_ / 8); }

  int channels_ = 1;
  int bits_ = 16;
  int frequency_ = 22050;
  size_t frames_ = 0;
  // Where the samples can be read again; empty for clips made from memory.
  std::filesystem::path file_;
  mutable std::vector<uint8_t> data_;
  unsigned buffer_ = 0;
  uint32_t bufferGeneration_ = 0;
};

}  // namespace eng
