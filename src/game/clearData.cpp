/*
 * Wipes the settings store by deleting its files. The button passes the player's store to wipe,
 * which closes it, lets removeStoreFiles delete the database and its journals, and opens it again
 * in the same folder.
 */
#include "src/game/clearData.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/data/PlayerPrefs.h"

namespace game {
namespace fs = std::filesystem;

namespace {
// The database and the two files SQLite keeps beside it in WAL mode.
constexpr const char* kSuffixes[] = {"", "-wal", "-shm"};
}  // namespace

std::vector<fs::path> clearData::removeStoreFiles(const fs::path& db) {
  std::vector<fs::path> removed;
  for (const char* suffix : kSuffixes) {
    const fs::path file = fs::path(db).concat(suffix);
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link is judged as a link.
    const fs::file_status st = fs::symlink_status(file, ec);
    // A missing entry is normal, since the journals need not exist, and is skipped without a log.
    if (ec || !fs::exists(st)) continue;
    const bool link = fs::is_symlink(st);
    if (!link && !fs::is_regular_file(st)) {
      eng::log::error("clear data: {} is not a file; left in place", file.string());
      continue;
    }
    if (fs::remove(file, ec)) {
      eng::log::info("clear data: removed {}{}", file.string(), link ? " (a link; its target is kept)" : "");
      removed.push_back(file);
    } else {
      eng::log::error("clear data: could not remove {}: {}", file.string(), ec.message());
    }
  }
  return removed;
}

std::vector<fs::path> clearData::wipe(eng::SettingsStore& store) {
  // A session-only store has no files to delete, so its values are cleared in place and it stays
  // open.
  if (!store.isPersistent()) {
    store.deleteAll();
    eng::log::info("clear data: the settings store is session-only; its values were cleared, no file was touched");
    return {};
  }
  const fs::path db = store.filePath();
  // The path is read first and the store closed before any file goes, so SQLite does not hold a
  // database whose files are vanishing.
  store.close();
  std::vector<fs::path> removed = removeStoreFiles(db);
  store.open(db.parent_path());
  return removed;
}

void clearData::clearAppData() { wipe(eng::playerPrefs()); }

void clearData::reflect(eng::TypeBuilder<clearData>& b) { b.method("clearAppData", &clearData::clearAppData); }

}  // namespace game
