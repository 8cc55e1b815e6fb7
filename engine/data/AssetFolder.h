#pragma once
// Finds the game's assets folder: beside an installed binary
// (<prefix>/bin/glintrun -> <prefix>/share/glintrun), then in the checkout
// the binary was built from, then where GLINTRUN_ASSETS points.
#include <filesystem>
#include <vector>

namespace eng {

struct AssetSearch {
  std::filesystem::path executable;   // empty when unknown
  std::filesystem::path sourceTree;   // the checkout the binary was built from
  std::filesystem::path environment;  // $GLINTRUN_ASSETS; empty when unset
};

// The folders tried, in order.
std::vector<std::filesystem::path> assetFolderCandidates(const AssetSearch& search);

// The first candidate that holds a "scenes" folder. When none does: the
// GLINTRUN_ASSETS folder if set, else the installed location, so the error
// that follows names the folder the user meant.
std::filesystem::path locateAssetFolder(const AssetSearch& search);

// The search for this process: /proc/self/exe, the compiled-in checkout and
// the environment.
AssetSearch processAssetSearch();

}  // namespace eng
