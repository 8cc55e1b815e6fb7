// soundgen OUTPUT_DIR: writes every effect and music clip the game plays as
// OUTPUT_DIR/<name>.wav (mono, 16-bit, 22050 Hz). The output depends on
// nothing but this code, so a run gives the same bytes every time.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/soundgen/Effects.h"
#include "tools/soundgen/Songs.h"
#include "tools/soundgen/WavWriter.h"

namespace {

using soundgen::Buffer;

// One output file: `name` is its stem, `make` renders it when called, and `loops` picks how main
// finishes the samples.
struct Clip {
  std::string name;
  std::function<Buffer()> make;
  bool loops;
};

std::vector<Clip> clips() {
  using namespace soundgen;
  std::vector<Clip> out;
  // `i` is captured by value because the lambda runs in main, long after this loop has ended.
  for (int i = 1; i <= 5; ++i) out.push_back({"bt" + std::to_string(i), [i] { return effects::click(i); }, false});
  out.push_back({"hit", effects::hit, false});
  out.push_back({"hitGround", effects::hitGround, false});
  out.push_back({"break", effects::shatter, false});
  out.push_back({"coin", effects::coin, false});
  out.push_back({"gem", effects::gem, false});
  out.push_back({"shoot", effects::shoot, false});
  out.push_back({"stretch", effects::stretch, false});
  out.push_back({"clear", effects::clear, false});
  out.push_back({"fail", effects::fail, false});
  out.push_back({"boss_hit", effects::bossHit, false});
  out.push_back({"explode", effects::explode, false});
  out.push_back({"elec", effects::elec, false});
  out.push_back({"rolling", effects::rolling, true});
  out.push_back({"pay", effects::pay, false});
  out.push_back({"nocoin", effects::noCoin, false});
  out.push_back({"buy", effects::buy, false});
  out.push_back({"warp", effects::warp, false});
  out.push_back({"score", effects::score, false});
  out.push_back({"invinWarn", effects::invinWarn, false});
  out.push_back({"invinEnd", effects::invinEnd, false});
  out.push_back({"vium", effects::holeDrop, false});
  for (int i = 1; i <= 3; ++i) out.push_back({"oink" + std::to_string(i), [i] { return effects::oink(i); }, false});
  out.push_back({"bgm_title", songs::title, true});
  out.push_back({"bgm_play", songs::play, true});
  out.push_back({"bgm_play2", songs::play2, true});
  out.push_back({"bgm_boss", songs::boss, true});
  out.push_back({"bgm_bossclr", songs::bossClear, true});
  out.push_back({"bgm_clear", songs::clear, true});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
    // Exit status 2 means wrong usage; 1 means that at least one clip could not be written.
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // The error_code overload doesn't throw on a file system error. The code isn't checked, since a
  // missing directory shows up below when each write fails.
  std::filesystem::create_directories(dir, ec);
  int failures = 0;
  for (const Clip& c : clips()) {
    Buffer b = c.make();
    if (!c.loops) {
      // Effects start and end at rest, so they never click.
      soundgen::normalize(b, 0.8f);
      // The fade follows normalizing, so the peak is measured on the unfaded sound.
      soundgen::fadeEdges(b, 0.002, 0.03);
    } else {
      // Loops get no edge fade, which would leave a dip at each wrap. The offset is removed before
      // normalizing because shifting the samples changes their peak; the level set in the songs'
      // own mastering is therefore set again here.
      soundgen::removeDc(b);
      soundgen::normalize(b, 0.7f);
    }
    const auto file = dir / (c.name + ".wav");
    if (!soundgen::writeWav(file, b)) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      ++failures;
      // One failed file doesn't stop the others; it only skips the report line and counts towards
      // the exit status.
      continue;
    }
    std::printf("%-10s %6.2f s\n", c.name.c_str(), static_cast<double>(b.size()) / soundgen::kRate);
  }
  return failures == 0 ? 0 : 1;
}
