// Writes the game's icon at the hicolor sizes the install ships:
//   icongen DIR  ->  DIR/<n>x<n>/apps/org.glintrun.glintrun.png
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/render/PngWriter.h"
#include "tools/icongen/MarbleIcon.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icongen DIR\n");
    return 2;
  }
  // Each size is rendered afresh, not scaled from another. A failed write ends the run, leaving
  // the smaller sizes already written.
  for (const int size : {48, 64, 128, 256}) {
    const std::string name = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / name / "apps";
    std::error_code ec;
    // With ec passed, a filesystem error does not throw. It is not read either, so the write below
    // decides the exit code.
    std::filesystem::create_directories(dir, ec);
    std::string error;
    if (!eng::writePng(dir / "org.glintrun.glintrun.png", size, size, 4, icongen::renderMarbleIcon(size), &error)) {
      std::fprintf(stderr, "icongen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
