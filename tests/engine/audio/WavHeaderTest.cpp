/*
 * Builds small WAV files byte by byte and checks which of them readWavHeader describes and which
 * it turns down with an empty result. chunk() and fmtBody() make the parts and riff() wraps them;
 * every case is then written over the same temporary file and read back from disk.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/internal/WavHeader.h"
#include "tests/engine/audio/WavFile.h"

namespace audiotest {
namespace {

namespace fs = std::filesystem;
using eng::audio::readWavHeader;
using eng::audio::WavLayout;

// `declared` lets the header claim another size than the body has, as in a file that was cut
// short. The pad byte after an odd body is not part of the size: "abc" declares 3 but takes 8 + 4
// = 12 bytes.
std::string chunk(const std::string& id, const std::string& body, std::optional<uint32_t> declared = {}) {
  std::string out = id;
  put32(out, declared.value_or(static_cast<uint32_t>(body.size())));
  out += body;
  if (body.size() % 2) out.push_back('\0');
  return out;
}

// Byte rate and frame size follow from the other values: mono 16-bit at 22050 Hz gives 44100 bytes
// a second and 2 bytes a frame.
std::string fmtBody(int format, int channels, int bits, int rate) {
  std::string f;
  put16(f, static_cast<uint16_t>(format));
  put16(f, static_cast<uint16_t>(channels));
  put32(f, static_cast<uint32_t>(rate));
  put32(f, static_cast<uint32_t>(rate * channels * bits / 8));
  put16(f, static_cast<uint16_t>(channels * bits / 8));
  put16(f, static_cast<uint16_t>(bits));
  return f;
}

// The size counts the four bytes of "WAVE" and the chunks, but not "RIFF" or the size field
// itself.
std::string riff(const std::string& chunks) {
  std::string out = "RIFF";
  put32(out, static_cast<uint32_t>(4 + chunks.size()));
  return out + "WAVE" + chunks;
}

TEST(WavHeader, ReadsTheLayoutOfPlainPcmFilesAndLeavesEveryOtherFormToTheDecoder) {
  struct Case {
    std::string name;
    std::string bytes;
    std::optional<WavLayout> expected;
  };
  const std::string mono16 = chunk("fmt ", fmtBody(1, 1, 16, 22050));
  // The last number is where the samples start: 12 bytes of RIFF header, 24 of format chunk and 8
  // of data header make 44. The padded LIST and fact chunks add 12 and 14, giving 70.
  const std::vector<Case> cases{
      {"mono 16-bit", riff(mono16 + chunk("data", std::string(400, '\1'))), WavLayout{1, 16, 22050, 400, 44}},
      {"stereo 8-bit", riff(chunk("fmt ", fmtBody(1, 2, 8, 11025)) + chunk("data", std::string(6, '\x80'))),
       WavLayout{2, 8, 11025, 6, 44}},
      {"odd-sized chunks before the data are skipped with their pad byte",
       riff(chunk("LIST", "abc") + mono16 + chunk("fact", "12345") + chunk("data", std::string(8, '\0'))),
       WavLayout{1, 16, 22050, 8, 70}},
      {"float samples", riff(chunk("fmt ", fmtBody(3, 1, 32, 22050)) + chunk("data", std::string(8, '\0'))),
       std::nullopt},
      {"data cut short by the end of the file", riff(mono16 + chunk("data", std::string(8, '\0'), 4000)),
       std::nullopt},
      {"data before its format", riff(chunk("data", std::string(8, '\0')) + mono16), std::nullopt},
      {"half a frame of data", riff(mono16 + chunk("data", std::string(3, '\0'))), std::nullopt},
      {"no data at all", riff(mono16), std::nullopt},
      {"not a RIFF file", "RIFX" + std::string(40, '\0'), std::nullopt},
      {"shorter than a RIFF header", "RIFF", std::nullopt},
  };
  const fs::path file = fs::temp_directory_path() / ("glintrun-wavheader-" + std::to_string(getpid()) + ".wav");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The unnamed stream closes at the end of this statement, so the bytes are on file before the
    // reader opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    const auto got = readWavHeader(file);
    // Has to be fatal, since the checks below dereference both optionals.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->channels, c.expected->channels);
    EXPECT_EQ(got->bitsPerSample, c.expected->bitsPerSample);
    EXPECT_EQ(got->frequency, c.expected->frequency);
    EXPECT_EQ(got->dataBytes, c.expected->dataBytes);
    EXPECT_EQ(got->dataOffset, c.expected->dataOffset);
  }
  fs::remove(file);
  EXPECT_FALSE(readWavHeader(file).has_value()) << "a missing file";
}

}  // namespace
}  // namespace audiotest
