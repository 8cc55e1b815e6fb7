#pragma once
// Writing small WAV files for the tests to load as clips, and reading the
// mix SDL's disk output writes.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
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

// What SDL's disk output writes: raw interleaved stereo 32-bit floats.
inline std::vector<float> readStereoFloats(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> out(s.size() / sizeof(float));
  std::memcpy(out.data(), s.data(), out.size() * sizeof(float));
  return out;
}

}  // namespace audiotest
