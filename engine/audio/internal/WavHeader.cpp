/*
 * Finds where the samples of a WAV file lie and how they are laid out, without reading them. It
 * checks the RIFF and WAVE marks, then walks the chunks: "fmt " fills in the layout, "data"
 * completes it and ends the walk, and others are skipped. Anything malformed or cut short gives
 * nullopt.
 */
#include "engine/audio/internal/WavHeader.h"

#include <array>
#include <fstream>

namespace eng::audio {
namespace {

// Built byte by byte, so the result does not depend on the machine's byte order: 0x44 0xAC 0x00
// 0x00 gives 44100.
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

bool readBytes(std::ifstream& in, unsigned char* out, std::streamsize n) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out), n));
}

}  // namespace

std::optional<WavLayout> readWavHeader(const std::filesystem::path& file) {
  std::error_code ec;
  const std::uintmax_t fileSize = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, 12> riff{};
  if (!in || !readBytes(in, riff.data(), 12)) return std::nullopt;
  if (std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
      std::string_view(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE")
    return std::nullopt;
  std::optional<WavLayout> layout;
  for (std::uint64_t at = 12; at + 8 <= fileSize;) {
    std::array<unsigned char, 8> chunk{};
    // Seeks each time, since the previous chunk's body was read only in part or not at all.
    in.seekg(static_cast<std::streamoff>(at));
    if (!readBytes(in, chunk.data(), 8)) return std::nullopt;
    const std::string_view id(reinterpret_cast<const char*>(chunk.data()), 4);
    const std::uint64_t size = le32(chunk.data() + 4);
    const std::uint64_t body = at + 8;
    // Sizes are 64-bit here, so a huge 32-bit chunk size cannot wrap round and pass.
    if (body + size > fileSize) return std::nullopt;
    if (id == "fmt ") {
      std::array<unsigned char, 16> fmt{};
      // Format tag 1 is plain PCM; others are refused. A longer chunk is fine, as only its first
      // 16 bytes matter.
      if (size < 16 || !readBytes(in, fmt.data(), 16) || le16(fmt.data()) != 1) return std::nullopt;
      layout = WavLayout{le16(fmt.data() + 2), le16(fmt.data() + 14), static_cast<int>(le32(fmt.data() + 4)), 0, 0};
    } else if (id == "data") {
      // The layout must come before the data, as the frame size depends on it.
      if (!layout || layout->channels <= 0 || layout->bitsPerSample % 8 != 0 || layout->bitsPerSample == 0)
        return std::nullopt;
      const auto frameBytes = static_cast<std::uint64_t>(layout->channels * layout->bitsPerSample / 8);
      // Only whole frames pass: 16-bit stereo has 4 bytes a frame, so 10 bytes are refused.
      if (size == 0 || size % frameBytes != 0) return std::nullopt;
      layout->dataBytes = size;
      layout->dataOffset = body;
      return layout;
    }
    // Chunks are padded to an even size.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace eng::audio
