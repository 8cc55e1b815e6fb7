/*
 * Turns three hints about where the game may live into an ordered list of folders and picks the
 * first that really holds content. processAssetSearch collects the hints, assetFolderCandidates
 * makes paths of them without touching the disk, and locateAssetFolder probes those paths.
 */
#include "engine/data/AssetFolder.h"

#include <cstdlib>

namespace eng {
namespace fs = std::filesystem;

std::vector<fs::path> assetFolderCandidates(const AssetSearch& search) {
  std::vector<fs::path> folders;
  if (!search.executable.empty()) {
    const fs::path bin = search.executable.parent_path();
    // A binary at /opt/g/bin/glintrun gives /opt/g/share/glintrun.
    folders.push_back(bin.parent_path() / "share" / "glintrun");
    // A build folder inside the checkout (build/release/app/glintrun).
    for (fs::path dir = bin; !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
      folders.push_back(dir / "assets");
  }
  if (!search.sourceTree.empty()) folders.push_back(search.sourceTree / "assets");
  if (!search.environment.empty()) folders.push_back(search.environment);
  return folders;
}

fs::path locateAssetFolder(const AssetSearch& search) {
  const std::vector<fs::path> folders = assetFolderCandidates(search);
  for (const fs::path& folder : folders) {
    // With an error code, a candidate that cannot be examined counts as no match instead of
    // throwing.
    std::error_code ec;
    if (fs::is_directory(folder / "scenes", ec)) return folder;
  }
  if (!search.environment.empty()) return search.environment;
  return folders.empty() ? fs::path("assets") : folders.front();
}

AssetSearch processAssetSearch() {
  AssetSearch search;
  std::error_code ec;
  search.executable = fs::read_symlink("/proc/self/exe", ec);
  // An empty path makes assetFolderCandidates skip the candidates derived from the binary.
  if (ec) search.executable.clear();
  search.sourceTree = GLINTRUN_SOURCE_DIR;
  if (const char* env = std::getenv("GLINTRUN_ASSETS"); env && *env) search.environment = env;
  return search;
}

}  // namespace eng
