// layoutgen: writes both shipped stage layouts from the segment catalogue.
// Seeded, so running it again gives byte-identical files.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Numbers.h"
#include "engine/data/Resources.h"
#include "tools/layoutgen/ArenaPlan.h"
#include "tools/layoutgen/RunPlan.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned long long kDefaultSeed = 20240611;

bool write(const fs::path& file, const std::string& text) {
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << text;
  // Closing flushes the buffer, so a failed open, write or flush all show in the one test below.
  f.close();
  if (!f) std::fprintf(stderr, "layoutgen: cannot write %s\n", file.string().c_str());
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  fs::path outDir;
  unsigned long long seed = kDefaultSeed;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    // An option given last, without its value, falls through to the usage message.
    if (a == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else if (a == "--seed" && i + 1 < argc) {
      const auto n = eng::parseInt64(argv[++i]);
      if (!n || *n < 0) {
        std::fprintf(stderr, "layoutgen: --seed needs a non-negative number\n");
        return 2;
      }
      // The signed 64-bit parse caps the seed at 2^63 - 1, so adding 1 for the arena stream cannot
      // wrap.
      seed = static_cast<unsigned long long>(*n);
    } else {
      std::fprintf(stderr, "usage: layoutgen [--out DIR] [--seed N]\n");
      return 2;
    }
  }
  if (outDir.empty()) outDir = eng::Resources::root() / "layout";
  std::error_code ec;
  // The error code is not examined: if the directory cannot be made, opening the file in write
  // fails and reports it.
  fs::create_directories(outDir, ec);

  layoutgen::LayoutWriter run;
  layoutgen::planRunProfile(run, seed);
  layoutgen::LayoutWriter arena;
  // A different stream per profile, so changing one plan leaves the other file alone.
  layoutgen::planArenaProfile(arena, seed + 1);
  // The run file goes first; if it fails, the arena file is not attempted, so an old one stays as
  // it was.
  if (!write(outDir / "objPosi.xml", run.text()) || !write(outDir / "objPosi_arena.xml", arena.text())) return 1;
  std::printf("objPosi.xml: %d stages, %d bases; objPosi_arena.xml: %d stages, %d bases\n", run.stageCount(),
              run.baseCount(), arena.stageCount(), arena.baseCount());
  return 0;
}
