/*
 * Checks how stored game data is cleared, both by wiping a whole store and by removing the
 * database files on disk. Each test works in its own temporary folder, split into a data folder
 * for the store and an outside folder for link targets. A removal that followed a link would
 * therefore show as a missing target in the outside folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/data/SettingsStore.h"
#include "src/game/clearData.h"

namespace {
namespace fs = std::filesystem;

class ClearDataTest : public ::testing::Test {
protected:
  fs::path root, data, outside;

  void SetUp() override {
    // The process id and test name keep runs apart. A parameterized test's name ends in a slash
    // and an index, so its root lies one folder deeper, which create_directories allows for.
    root = fs::temp_directory_path() /
           ("glintrun-clear-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    data = root / "data";
    outside = root / "outside";
    fs::create_directories(data);
    fs::create_directories(outside);
  }
  void TearDown() override { fs::remove_all(root); }

  // The temporary stream closes at the end of the statement, so the text is in the file when this
  // returns.
  static void write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
  static bool contains(const std::vector<fs::path>& v, const fs::path& p) {
    return std::find(v.begin(), v.end(), p) != v.end();
  }
};

TEST_F(ClearDataTest, WipeEmptiesThePersistentStoreAndLeavesOtherFiles) {
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(data));
  store.setInt("coinNb", 40);
  ASSERT_TRUE(store.save());
  write(data / "log.txt", "kept");

  const auto removed = game::clearData::wipe(store);

  EXPECT_TRUE(contains(removed, data / eng::SettingsStore::kFileName));
  EXPECT_TRUE(store.isPersistent());
  // The fallback of -1 tells a missing key from a stored 0.
  EXPECT_EQ(store.getInt("coinNb", -1), -1);
  EXPECT_TRUE(fs::exists(data / "log.txt"));
  // Reopened empty: what it writes now lands in a fresh file.
  store.setInt("coinNb", 3);
  ASSERT_TRUE(store.save());
  store.close();
  // A second store reads the value back, so the 3 must have come from the file and not from the
  // first store's memory.
  eng::SettingsStore again;
  ASSERT_TRUE(again.open(data));
  EXPECT_EQ(again.getInt("coinNb"), 3);
}

TEST_F(ClearDataTest, SessionOnlyStoreLosesItsValuesAndTouchesNoFile) {
  eng::SettingsStore store;
  // The store was never opened, so this value has no file behind it.
  store.setInt("coinNb", 40);
  write(data / eng::SettingsStore::kFileName, "not ours to touch");
  EXPECT_TRUE(game::clearData::wipe(store).empty());
  EXPECT_EQ(store.getInt("coinNb"), 0);
  EXPECT_TRUE(fs::exists(data / eng::SettingsStore::kFileName));
}

// What each entry beside the database is, and whether the removal may touch it.
enum class Entry { File, LinkToFile, LinkToFolder, DanglingLink, Folder };

struct RemovalCase {
  const char* suffix;
  Entry entry;
  bool removed;
};

class StoreFileRemoval : public ClearDataTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(StoreFileRemoval, RemovesFilesAndLinksButNeverFollowsALink) {
  const RemovalCase c = GetParam();
  const fs::path db = data / eng::SettingsStore::kFileName;
  // concat extends the file name itself, where the slash operator would name something inside it.
  // An empty suffix gives the database path.
  const fs::path entry = fs::path(db).concat(c.suffix);
  const fs::path target = outside / "target";
  switch (c.entry) {
    case Entry::File: write(entry, "x"); break;
    case Entry::LinkToFile:
      write(target, "outside");
      fs::create_symlink(target, entry);
      break;
    case Entry::LinkToFolder:
      fs::create_directories(target);
      write(target / "inner", "outside");
      fs::create_directory_symlink(target, entry);
      break;
    case Entry::DanglingLink: fs::create_symlink(outside / "missing", entry); break;
    case Entry::Folder:
      fs::create_directories(entry);
      write(entry / "inner", "x");
      break;
  }
  write(data / "settings.db.bak", "not a store file");

  const auto removed = game::clearData::removeStoreFiles(db);

  EXPECT_EQ(contains(removed, entry), c.removed);
  // symlink_status looks at the link itself. A plain exists call follows it and would report a
  // dangling link as gone even while it is still there.
  EXPECT_EQ(fs::exists(fs::symlink_status(entry)), !c.removed);
  EXPECT_TRUE(fs::exists(data / "settings.db.bak"));
  if (c.entry == Entry::LinkToFile) {
    EXPECT_TRUE(fs::exists(target));
  }
  if (c.entry == Entry::LinkToFolder) {
    EXPECT_TRUE(fs::exists(target / "inner"));
  }
  if (c.entry == Entry::Folder) {
    EXPECT_TRUE(fs::exists(entry / "inner"));
  }
}

// Links go whatever they point to; only a real folder stays, with its contents.
INSTANTIATE_TEST_SUITE_P(Entries, StoreFileRemoval,
                         ::testing::Values(RemovalCase{"", Entry::File, true}, RemovalCase{"-wal", Entry::File, true},
                                           RemovalCase{"-shm", Entry::File, true},
                                           RemovalCase{"-wal", Entry::LinkToFile, true},
                                           RemovalCase{"", Entry::LinkToFolder, true},
                                           RemovalCase{"-shm", Entry::DanglingLink, true},
                                           RemovalCase{"-wal", Entry::Folder, false}));

}  // namespace
