#pragma once
// The layout of a plain PCM WAV file read from its header alone, so a clip
// can know its length without decoding its samples.
#include <cstdint>
#include <filesystem>
#include <optional>

namespace eng::audio {

struct WavLayout {
  int channels = 0;
  int bitsPerSample = 0;
  int frequency = 0;
  std::uint64_t dataBytes = 0;  // the samples: a whole number of frames
  std::uint64_t dataOffset = 0;  // where they start in the file
};

// Nullopt unless the file is RIFF/WAVE with a format-1 PCM "fmt " chunk and a
// "data" chunk that lies wholly inside the file; anything else is left to the
// full decoder, which reads more forms and reports the problems.
std::optional<WavLayout> readWavHeader(const std::filesystem::path& file);

}  // namespace eng::audio
