#pragma once
// The player's progress: typed values by string key, read from an in-memory
// cache and committed to SQLite (settings.db in the data folder) in one
// transaction per save. A crash loses at most the uncommitted frame and never
// corrupts the file. Main thread only.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using SettingsValue = std::variant<int, float, std::string>;

class SettingsStore {
public:
  // The clock names files moved aside; tests pass a fixed one.
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  static constexpr const char* kFileName = "settings.db";

  // Starts as an empty session-only store until open() is called.
  explicit SettingsStore(Clock clock = {});
  ~SettingsStore();
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Commits and closes whatever is open, then loads `folder`/settings.db
  // (creating the folder). A corrupt file is moved aside and a fresh store
  // started; an unusable folder, or a file this user may not read or write
  // (locked, not corrupt: it is left in place), leaves a session-only store.
  // Returns true when values will persist.
  bool open(const std::filesystem::path& folder);
  // Commits what is dirty and returns to an empty session-only store.
  // Returns false when that last commit failed.
  bool close();

  // A key holding another type reads as `def` (and logs once per key).
  int getInt(std::string_view key, int def = 0) const;
  float getFloat(std::string_view key, float def = 0.f) const;
  std::string getString(std::string_view key, std::string def = "") const;
  // The value as stored, whatever its type (the script driver prints it).
  std::optional<SettingsValue> lookup(std::string_view key) const;

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string value);

  // Commits every dirty key in one transaction. Returns true only when the
  // values are on disk; after a failed commit the keys stay dirty for the next
  // attempt. A session-only store commits to memory and returns false.
  bool save();
  // The frame loop's end-of-frame call: commits only when something changed.
  void flushIfDirty();
  // Clears every value, committed at once (retried by save() if that fails).
  bool deleteAll();
  bool hasUnsavedChanges() const;

  bool isPersistent() const { return persistent_; }
  // open() was asked for a folder and could not make the values persist: the
  // player should hear that this session's progress will not be kept.
  bool openFailed() const { return openFailed_; }
  const std::filesystem::path& filePath() const { return filePath_; }
  // The same connection, for engine parts that keep their own tables here.
  sqlite3* handle() const { return db_; }

private:
  struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Cache = std::unordered_map<std::string, SettingsValue, StringHash, std::equal_to<>>;

  // Why a file could not be used: a bad file is moved aside, while a busy,
  // full or failing disk leaves the file alone for a later session.
  enum class OpenResult { ok, badFile, unavailable };

  OpenResult openFile(const std::filesystem::path& file, std::string& problem);
  OpenResult prepare(bool onDisk, std::string& problem);
  OpenResult loadCache(std::string& problem);
  void openMemory();
  bool moveAside(const std::filesystem::path& file, std::filesystem::path& movedTo, std::string& problem) const;
  void closeConnection(bool checkpoint);
  void forgetValues();
  void set(std::string_view key, SettingsValue value);
  template <class T> const T* typed(std::string_view key, const char* askedType) const;
  bool commit();
  bool commitFailed(bool began);

  Clock clock_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  Cache cache_;
  std::set<std::string, std::less<>> dirty_;
  mutable std::set<std::string, std::less<>> typeErrorsLogged_;
  bool clearPending_ = false;
  bool persistent_ = false;
  bool openFailed_ = false;
  std::string lastFailure_;
  std::filesystem::path filePath_;
};

}  // namespace eng
