#pragma once
// Reading and writing small WAV files in the tests: the output OpenAL's wave
// backend writes, and clips to load.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace audiotest {

inline void put16(std::string& out, uint16_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>(v >> 8));
}
inline void put32(std::string& out, uint32_t v) {
  put16(out, static_cast<uint16_t>(v & 0xffff));
  put16(out, static_cast<uint16_t>(v >> 16));
}
inline uint32_t get32(const std::string& s, size_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[at])) | static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
}
inline uint16_t get16(const std::string& s, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8);
}

// A plain PCM (format 1) or IEEE float (format 3) WAV file.
inline void writeWav(const std::filesystem::path& file, int format, int channels, int bits, int rate,
                     const std::string& data) {
  std::string out = "RIFF";
  put32(out, static_cast<uint32_t>(36 + data.size()));
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, static_cast<uint16_t>(format));
  put16(out, static_cast<uint16_t>(channels));
  put32(out, static_cast<uint32_t>(rate));
  put32(out, static_cast<uint32_t>(rate * channels * bits / 8));
  put16(out, static_cast<uint16_t>(channels * bits / 8));
  put16(out, static_cast<uint16_t>(bits));
  out += "data";
  put32(out, static_cast<uint32_t>(data.size()));
  out += data;
  std::ofstream(file, std::ios::binary) << out;
}

struct WavSamples {
  int channels = 0;
  int rate = 0;
  std::vector<float> samples;  // interleaved, in [-1, 1]
};

// Mono or multichannel 16-bit PCM or 32-bit float, as OpenAL writes them.
inline std::optional<WavSamples> readWav(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0) return std::nullopt;
  WavSamples w;
  int bits = 0;
  bool isFloat = false;
  for (size_t at = 12; at + 8 <= s.size();) {
    const std::string id = s.substr(at, 4);
    const size_t size = get32(s, at + 4);
    const size_t body = at + 8;
    if (id == "fmt " && body + 16 <= s.size()) {
      const uint16_t format = get16(s, body);
      w.channels = get16(s, body + 2);
      w.rate = static_cast<int>(get32(s, body + 4));
      bits = get16(s, body + 14);
      // Extensible headers carry the real format in their sub-format GUID.
      const uint16_t real = format == 0xfffe && size >= 40 ? get16(s, body + 24) : format;
      isFloat = real == 3;
    }
    if (id == "data") {
      const size_t end = std::min(s.size(), body + size);
      const size_t step = static_cast<size_t>(bits / 8);
      if (step == 0) return std::nullopt;
      for (size_t i = body; i + step <= end; i += step) {
        if (isFloat && bits == 32) {
          const uint32_t u = get32(s, i);
          float f;
          std::memcpy(&f, &u, sizeof f);
          w.samples.push_back(f);
        } else if (bits == 16) {
          w.samples.push_back(static_cast<float>(static_cast<int16_t>(get16(s, i))) / 32768.0f);
        } else {
          return std::nullopt;
        }
      }
      return w;
    }
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace audiotest
