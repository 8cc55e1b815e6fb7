/*
 * Checks where the engine looks for its asset folder and which candidate it takes. The table
 * builds small trees in a temporary folder and expects the first candidate that holds scenes/:
 * near the executable, then the source checkout, then the environment setting. A last test needs
 * no files and looks at the candidate list itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/AssetFolder.h"
#include "tests/engine/data/TempFolder.h"

namespace {
namespace fs = std::filesystem;

// Paths are relative to the temporary root, which the test puts in front of them.
struct LookupCase {
  const char* name;
  std::vector<std::string> assetFolders;  // each gets a scenes/ folder
  std::string executable;
  std::string sourceTree;
  std::string environment;  // empty: unset
  std::string expected;
};

class AssetFolderLookup : public testing::TestWithParam<LookupCase> {};

TEST_P(AssetFolderLookup, PicksTheFirstFolderWithScenes) {
  const LookupCase& c = GetParam();
  testutil::TempFolder temp;
  const fs::path root = temp.path();
  for (const std::string& folder : c.assetFolders) fs::create_directories(root / folder / "scenes");
  fs::create_directories((root / c.executable).parent_path());
  testutil::writeBytes(root / c.executable, "binary");

  eng::AssetSearch search;
  search.executable = root / c.executable;
  search.sourceTree = root / c.sourceTree;
  // Left unset for an empty string, because root / "" would name the root itself and not stand for
  // a missing setting.
  if (!c.environment.empty()) search.environment = root / c.environment;

  EXPECT_EQ(eng::locateAssetFolder(search), root / c.expected);
}

// When nothing has scenes, a path still comes back: the environment folder if one is set, else the
// installed one. In BuildFolderInsideTheCheckout both asset folders qualify, and the one above the
// executable wins over the one in sourceTree.
INSTANTIATE_TEST_SUITE_P(Cases, AssetFolderLookup, testing::Values(
  LookupCase{"InstalledBeatsCheckoutAndEnvironment", {"usr/share/glintrun", "src/assets", "env"},
             "usr/bin/glintrun", "src", "env", "usr/share/glintrun"},
  LookupCase{"BuildFolderInsideTheCheckout", {"checkout/assets", "moved/assets"},
             "checkout/build/release/app/glintrun", "moved", "", "checkout/assets"},
  LookupCase{"BuildFolderOutsideTheCheckoutUsesTheCompiledInCheckout", {"src/assets"},
             "build-x/app/glintrun", "src", "", "src/assets"},
  LookupCase{"EnvironmentWhenNothingElseHasScenes", {"env"},
             "opt/game/glintrun", "gone", "env", "env"},
  LookupCase{"AnInstalledFolderWithoutScenesIsSkipped", {"src/assets"},
             "usr/bin/glintrun", "src", "", "src/assets"},
  LookupCase{"NothingFoundNamesTheEnvironmentFolder", {},
             "usr/bin/glintrun", "gone", "env", "env"},
  LookupCase{"NothingFoundNamesTheInstalledFolder", {},
             "usr/bin/glintrun", "gone", "", "usr/share/glintrun"}),
  [](const testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST(AssetFolderLookup, InstalledFolderComesFirstAndEnvironmentLast) {
  eng::AssetSearch search{"/opt/glintrun/bin/glintrun", "/src/glintrun", "/data/assets"};
  const std::vector<fs::path> folders = eng::assetFolderCandidates(search);
  // Further candidates may lie between the first and the last two, so the test fixes the ends of
  // the list and not its length.
  ASSERT_GE(folders.size(), 3u);
  EXPECT_EQ(folders.front(), fs::path("/opt/glintrun/share/glintrun"));
  EXPECT_EQ(folders[folders.size() - 2], fs::path("/src/glintrun/assets"));
  EXPECT_EQ(folders.back(), fs::path("/data/assets"));
}

}  // namespace
