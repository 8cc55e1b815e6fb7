/*
 * Builds the whole file in memory, a 44-byte header and then the samples, and writes it in one go.
 */
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace soundgen {
namespace {
void put(std::string& out, uint32_t v, int bytes) {
  // Lowest byte first, as WAV requires, whatever the host's byte order.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
}  // namespace

bool writeWav(const std::filesystem::path& file, const Buffer& samples) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  // The size excludes the first eight bytes: 44 - 8 = 36.
  put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, 1, 2);  // mono
  put(out, kRate, 4);
  put(out, kRate * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out += "data";
  put(out, dataBytes, 4);
  for (float s : samples) {
    // Clamping first keeps the value within 16 bits; -1.0 becomes -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put(out, static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(v))), 2);
  }
  std::ofstream f(file, std::ios::binary);
  f << out;
  return static_cast<bool>(f);
}

}  // namespace soundgen
