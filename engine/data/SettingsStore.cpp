/*
 * Keeps typed values in an in-memory cache and writes the changed ones to an SQLite table. Getters
 * read cache_ alone, set() updates it and notes the key in dirty_, and commit() later writes the
 * dirty keys in one transaction. open() and close() commit first, then drop the connection and the
 * values, so nothing carries over to the next store. When the file can't be used, the same code
 * runs on a ":memory:" database with persistent_ false, which makes save() report false. A key in
 * dirty_ must also be in cache_, because commit() looks it up there.
 */
#include "engine/data/SettingsStore.h"

#include <bit>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <system_error>
#include <unistd.h>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Type codes stored in the table's `type` column.
constexpr int kTypeInt = 0;
// These codes are written to the file, so renumbering them would make stored rows load as the
// wrong type or be ignored.
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// The value column has no declared type, so SQLite keeps each value in the storage class it was
// bound with; loadCache() checks that class against `type`.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";

// The cases follow the order of alternatives in SettingsValue: int, float, string.
const char* typeName(const SettingsValue& v) {
  switch (v.index()) {
    case 0: return "an int";
    case 1: return "a float";
    default: return "a string";
  }
}

// Floats compare by bits so that NaN set twice is not a change and -0 vs 0 is.
bool sameValue(const SettingsValue& a, const SettingsValue& b) {
  // A change of type is a change even when the numbers agree: int 1 and float 1.0 differ.
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

// Errors that say the file itself is unusable, as opposed to a busy, full or
// failing disk where moving the player's file aside would only lose progress.
// Why this user may not use `file` (or make its journal beside it), if so.
std::optional<std::string> permissionProblem(const std::filesystem::path& file) {
  // A missing file is no problem, since SQLite will create it; an existing one must be both
  // readable and writable.
  std::error_code ec;
  if (std::filesystem::exists(file, ec) && ::access(file.c_str(), R_OK | W_OK) != 0)
    return "locked, not corrupt: " + std::string(std::strerror(errno)) + "; the file is left as it is";
  // The folder is checked as well, because SQLite creates its -wal and -shm files next to the
  // database.
  const std::filesystem::path folder = file.parent_path();
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return "the folder " + folder.string() + " is not writable: " + std::string(std::strerror(errno));
  return std::nullopt;
}

bool isBadFileCode(int rc) {
  // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
  // 0xff is 11, SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_CANTOPEN;
}

// Owns a short-lived prepared statement and finalises it on scope exit. Copying is disabled
// because two owners would finalise the same statement. After a failed prepare get() is null, so
// check prepared() before stepping.
class Statement {
public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool prepared() const { return rc_ == SQLITE_OK; }
  int prepareCode() const { return rc_; }
  sqlite3_stmt* get() const { return stmt_; }

private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_ = SQLITE_OK;
};

std::string columnText(sqlite3_stmt* stmt, int col) {
  // Ask for the text before its length: the first call may convert the value, and the byte count
  // must be that of the converted form. A NULL column gives an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col))) : std::string();
}

// A single-row pragma's answer as text, or nullopt with the error code.
std::optional<std::string> pragmaText(sqlite3* db, const char* sql, int& rc) {
  Statement st(db, sql);
  if (!st.prepared()) {
    rc = st.prepareCode();
    return std::nullopt;
  }
  // On success rc is left at SQLITE_ROW or SQLITE_DONE, not SQLITE_OK, so callers test the
  // returned optional and use rc just for failures.
  rc = sqlite3_step(st.get());
  if (rc == SQLITE_ROW) return columnText(st.get(), 0);
  if (rc == SQLITE_DONE) return std::string();
  return std::nullopt;
}

// The stamp has no colons and sorts by time as text: the epoch gives 19700101T000000Z.
std::string utcStamp(std::chrono::system_clock::time_point t) {
  const std::time_t secs = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

bool pathExists(const std::filesystem::path& p) {
  std::error_code ec;
  // symlink_status does not follow links, so a dangling link still counts as a name in use.
  return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// Appends to the last component, as SQLite does for its companions: settings.db becomes
// settings.db-wal.
std::filesystem::path withSuffix(const std::filesystem::path& p, const char* suffix) {
  return std::filesystem::path(p.native() + suffix);
}

// Renames without ever replacing an existing file; EEXIST tells the caller to
// pick another name. Falls back to check-then-rename on filesystems that lack
// RENAME_NOREPLACE.
int renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // These two codes mean the flag or the call is unsupported; other errors are real failures of
  // the rename and go back to the caller.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (pathExists(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

// An empty Clock falls back to the system clock. The in-memory store is opened at once, so values
// can be set and read before open().
SettingsStore::SettingsStore(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return std::chrono::system_clock::now(); })) {
  openMemory();
}

SettingsStore::~SettingsStore() {
  // Changes since the last commit live just in the cache, so they are written before the
  // connection goes away.
  commit();
  closeConnection(true);
}

bool SettingsStore::open(const std::filesystem::path& folder) {
  // Pending changes belong to the store that is open now, so they are committed there before its
  // values are forgotten.
  commit();
  closeConnection(true);
  forgetValues();
  // Set up front so that the early returns below leave it true; the success path alone clears it.
  openFailed_ = true;

  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    log::error("settings: data folder {} is unusable ({}): progress lasts for this session only", folder.string(),
               ec ? ec.message() : "not a folder");
    openMemory();
    return false;
  }

  const std::filesystem::path file = folder / kFileName;
  std::string problem;
  OpenResult result = openFile(file, problem);
  // SQLITE_CANTOPEN also counts as a bad file but can occur when no file exists; then there is
  // nothing to move and the check further down handles it.
  if (result == OpenResult::badFile && pathExists(file)) {
    // The connection must be closed before the rename, or SQLite would still hold the file under
    // its old name.
    closeConnection(false);
    std::filesystem::path movedTo;
    std::string moveProblem;
    if (!moveAside(file, movedTo, moveProblem)) {
      log::error(
          "settings: {} is unusable ({}) and could not be moved aside ({}): progress lasts for this session only",
          file.string(), problem, moveProblem);
      openMemory();
      return false;
    }
    log::error("settings: {} is unusable ({}); moved it to {} and started from defaults", file.string(), problem,
               movedTo.string());
    // One retry on the now free name. If that fails too, the session-only store below takes over
    // instead of another move.
    result = openFile(file, problem);
  }
  if (result != OpenResult::ok) {
    closeConnection(false);
    log::error("settings: cannot use {} ({}): progress lasts for this session only", file.string(), problem);
    openMemory();
    return false;
  }
  openFailed_ = false;
  return true;
}

bool SettingsStore::close() {
  openFailed_ = false;
  // Must come before forgetValues(), since commit() reads the values from cache_.
  const bool ok = commit();
  closeConnection(true);
  forgetValues();
  openMemory();
  return ok;
}

void SettingsStore::forgetValues() {
  // Cleared together: a key left in dirty_ without its cache entry would make cache_.at() in
  // commit() throw.
  cache_.clear();
  dirty_.clear();
  clearPending_ = false;
  typeErrorsLogged_.clear();
  lastFailure_.clear();
}

SettingsStore::OpenResult SettingsStore::openFile(const std::filesystem::path& file, std::string& problem) {
  // SQLite reports a file it may not open as one it cannot open at all, which
  // would move a good file aside; permissions are asked about first.
  if (auto denied = permissionProblem(file)) {
    problem = *denied;
    return OpenResult::unavailable;
  }
  // SQLite usually hands back a handle even when opening fails, which is where the message comes
  // from. The caller has to release it with closeConnection().
  const int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    problem = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    return isBadFileCode(rc) ? OpenResult::badFile : OpenResult::unavailable;
  }
  // SQLite reads the file lazily, so opening can succeed on a file that is not a database; the
  // first queries in prepare() find that out.
  const OpenResult result = prepare(true, problem);
  if (result == OpenResult::ok) {
    persistent_ = true;
    filePath_ = file;
  }
  return result;
}

// Resets persistent_ and filePath_, then sets up the same table and statements as on disk. If even
// this fails, db_ is null: get and set still work on the cache, but commit() returns false.
void SettingsStore::openMemory() {
  persistent_ = false;
  filePath_.clear();
  std::string problem;
  if (sqlite3_open(":memory:", &db_) != SQLITE_OK || prepare(false, problem) != OpenResult::ok) {
    log::error("settings: cannot open even an in-memory store ({}): values are not kept", problem);
    closeConnection(false);
  }
}

// Brings a freshly opened connection into use: checks, journal mode, table, statements, then the
// cache. A failure can leave some statements prepared; closeConnection() finalises those.
SettingsStore::OpenResult SettingsStore::prepare(bool onDisk, std::string& problem) {
  int rc = SQLITE_OK;
  // Captures rc by reference, so each failing step must store its code there before calling this.
  auto failure = [&] {
    problem = sqlite3_errmsg(db_);
    return isBadFileCode(rc) ? OpenResult::badFile : OpenResult::unavailable;
  };

  if (onDisk) {
    // Read-only checks come first, so that a damaged file is moved aside untouched.
    const auto check = pragmaText(db_, "PRAGMA quick_check", rc);
    if (!check) return failure();
    // A sound file answers with the single row "ok"; otherwise the first row describes damage, and
    // that text goes into the log.
    if (*check != "ok") {
      problem = "integrity check failed: " + *check;
      return OpenResult::badFile;
    }
    // SQLite may open a file read-only although read-write was asked for. That is no damage, so
    // the file stays in place.
    if (sqlite3_db_readonly(db_, "main") == 1) {
      problem = "the file is read-only";
      return OpenResult::unavailable;
    }
  }

  {
    Statement info(db_, "PRAGMA table_info(prefs)");
    if (!info.prepared()) {
      rc = info.prepareCode();
      return failure();
    }
    // Column 1 of table_info is the column name and column 5 is nonzero for a primary key part, so
    // the expected table yields "key*,type,value,". A table that does not exist yields no rows,
    // and the empty shape passes because the table is created below.
    std::string shape;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW)
      shape += columnText(info.get(), 1) + (sqlite3_column_int(info.get(), 5) ? "*" : "") + ",";
    if (rc != SQLITE_DONE) return failure();
    if (!shape.empty() && shape != "key*,type,value,") {
      problem = "table prefs has columns " + shape + " instead of key*,type,value,";
      return OpenResult::badFile;
    }
  }

  if (onDisk) {
    const auto mode = pragmaText(db_, "PRAGMA journal_mode=WAL", rc);
    if (!mode) return failure();
    if (*mode != "wal") log::warn("settings: WAL journal unavailable, using '{}'", *mode);
    // FULL syncs the WAL at each commit: NORMAL would survive a killed process
    // but could drop the last commits on power loss.
    if (!pragmaText(db_, "PRAGMA synchronous=FULL", rc)) return failure();
  }
  if ((rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK) return failure();

  // Prepared after the table exists, since the upsert and the delete would not compile without it.
  // BEGIN IMMEDIATE takes the write lock at once, so a busy database fails before any row is
  // touched.
  const std::pair<sqlite3_stmt**, const char*> statements[] = {{&begin_, "BEGIN IMMEDIATE"},
                                                               {&upsert_, kUpsert},
                                                               {&clear_, "DELETE FROM prefs"},
                                                               {&commit_, "COMMIT"},
                                                               {&rollback_, "ROLLBACK"}};
  for (const auto& [stmt, sql] : statements)
    if ((rc = sqlite3_prepare_v2(db_, sql, -1, stmt, nullptr)) != SQLITE_OK) return failure();

  return loadCache(problem);
}

SettingsStore::OpenResult SettingsStore::loadCache(std::string& problem) {
  Statement select(db_, "SELECT key, type, value FROM prefs");
  int rc = select.prepareCode();
  if (select.prepared()) {
    sqlite3_stmt* s = select.get();
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
      std::string key = columnText(s, 0);
      const int type = sqlite3_column_int(s, 1);
      const int storage = sqlite3_column_type(s, 2);
      std::optional<SettingsValue> value;
      if (type == kTypeInt && storage == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(s, 2);
        // An integer outside int stays unset and is reported below: 2147483648 is one too large.
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) value = static_cast<int>(v);
      } else if (type == kTypeFloat && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
        const double v = sqlite3_column_double(s, 2);
        // A finite double beyond FLT_MAX, such as 1e39, has no defined conversion to float and is
        // rejected; infinities convert and are kept.
        if (!(std::isfinite(v) && std::fabs(v) > FLT_MAX)) value = static_cast<float>(v);
      } else if (type == kTypeFloat && storage == SQLITE_NULL) {
        value = std::numeric_limits<float>::quiet_NaN();  // SQLite stores a NaN as NULL
      } else if (type == kTypeString && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
        value = columnText(s, 2);
      }
      if (value) {
        cache_.emplace(std::move(key), std::move(*value));
      } else {
        // The row itself stays in the table until its key is set again or everything is deleted.
        log::error("settings: stored value of key '{}' does not match its type {}: ignored", key, type);
      }
    }
  }
  if (rc == SQLITE_DONE) return OpenResult::ok;
  problem = sqlite3_errmsg(db_);
  // Drops the rows read so far, so that a half-read file does not leak into the store opened next.
  cache_.clear();
  return isBadFileCode(rc) ? OpenResult::badFile : OpenResult::unavailable;
}

bool SettingsStore::moveAside(const std::filesystem::path& file, std::filesystem::path& movedTo,
                              std::string& problem) const {
  // The clock is read once, so all tries share a base name: settings.db.corrupt-19700101T000000Z,
  // then the same with -1, -2 and so on.
  const std::string base = file.native() + ".corrupt-" + utcStamp(clock_());
  const char* companions[] = {"-wal", "-shm"};
  for (int n = 0;; ++n) {
    const std::filesystem::path target(n == 0 ? base : base + "-" + std::to_string(n));
    // All three names must be free, because SQLite finds a WAL by its database's name and the
    // moved set has to stay together.
    if (pathExists(target) || pathExists(withSuffix(target, "-wal")) || pathExists(withSuffix(target, "-shm")))
      continue;
    int err = renameNoReplace(file, target);
    // The name was taken after the check above, so try the next number.
    if (err == EEXIST) continue;
    if (err != 0) {
      problem = std::strerror(err);
      return false;
    }
    // A stale WAL left beside a fresh file would be replayed into it, so
    // failing to move one means the fresh store cannot be started.
    for (const char* suffix : companions) {
      const auto from = withSuffix(file, suffix);
      if (!pathExists(from)) continue;
      if ((err = renameNoReplace(from, withSuffix(target, suffix))) != 0) {
        problem = std::string(suffix) + " file: " + std::strerror(err);
        return false;
      }
    }
    movedTo = target;
    return true;
  }
}

void SettingsStore::closeConnection(bool checkpoint) {
  if (!db_) return;
  // sqlite3_close refuses to close while statements are unfinalised. Finalising a null one is
  // harmless, so this also works after a partial prepare(). Pointers obtained from handle() are
  // dead afterwards.
  for (sqlite3_stmt** stmt : {&begin_, &upsert_, &clear_, &commit_, &rollback_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  // A file about to be moved aside must keep its bytes: no checkpoint into it.
  if (!checkpoint) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  sqlite3_close(db_);
  db_ = nullptr;
}

// Returns a pointer into cache_, or null for a missing key or another type. Nothing is converted:
// after setInt("a", 3), getFloat("a") gives the default.
template <class T> const T* SettingsStore::typed(std::string_view key, const char* askedType) const {
  const auto it = cache_.find(key);
  if (it == cache_.end()) return nullptr;
  if (const T* v = std::get_if<T>(&it->second)) return v;
  // emplace reports true just for the first insertion, which limits the message to once per key
  // until forgetValues().
  if (typeErrorsLogged_.emplace(key).second)
    log::error("settings: key '{}' holds {}, read as {}: default used", key, typeName(it->second), askedType);
  return nullptr;
}

int SettingsStore::getInt(std::string_view key, int def) const {
  const int* v = typed<int>(key, "int");
  return v ? *v : def;
}

float SettingsStore::getFloat(std::string_view key, float def) const {
  const float* v = typed<float>(key, "float");
  return v ? *v : def;
}

std::string SettingsStore::getString(std::string_view key, std::string def) const {
  const std::string* v = typed<std::string>(key, "string");
  return v ? *v : std::move(def);
}

std::optional<SettingsValue> SettingsStore::lookup(std::string_view key) const {
  const auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

void SettingsStore::setInt(std::string_view key, int value) { set(key, value); }
void SettingsStore::setFloat(std::string_view key, float value) { set(key, value); }
void SettingsStore::setString(std::string_view key, std::string value) { set(key, std::move(value)); }

void SettingsStore::set(std::string_view key, SettingsValue value) {
  const auto it = cache_.find(key);
  if (it == cache_.end()) {
    cache_.emplace(std::string(key), std::move(value));
  } else if (sameValue(it->second, value)) {
    // Setting an equal value leaves the key clean, so code that sets the same value each frame
    // causes no disk writes.
    return;
  } else {
    it->second = std::move(value);
  }
  // Looking up first avoids building a std::string for a key that is already dirty.
  if (!dirty_.contains(key)) dirty_.emplace(key);
}

// commit() stands first so that it also runs for a session-only store, where the result is false
// anyway.
bool SettingsStore::save() { return commit() && persistent_; }

void SettingsStore::flushIfDirty() {
  if (hasUnsavedChanges()) commit();
}

bool SettingsStore::deleteAll() {
  cache_.clear();
  // The dirty keys are gone from the cache, so their pending writes go too; clearPending_ stands
  // for the whole deletion until a commit succeeds.
  dirty_.clear();
  clearPending_ = true;
  return commit() && persistent_;
}

bool SettingsStore::hasUnsavedChanges() const { return clearPending_ || !dirty_.empty(); }

bool SettingsStore::commit() {
  if (!hasUnsavedChanges()) return true;
  if (!db_) return false;

  if (sqlite3_step(begin_) != SQLITE_DONE) return commitFailed(false);
  // A stepped statement has to be reset before it can be bound or run again; the same holds for
  // the others below.
  sqlite3_reset(begin_);
  // The delete runs before the upserts, so values set after a failed deleteAll() survive when both
  // are committed together.
  if (clearPending_) {
    if (sqlite3_step(clear_) != SQLITE_DONE) return commitFailed(true);
    sqlite3_reset(clear_);
  }
  for (const std::string& key : dirty_) {
    const SettingsValue& value = cache_.at(key);
    // SQLITE_STATIC makes SQLite use the string's own memory. That holds because dirty_ and cache_
    // do not change until the loop is done.
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
      sqlite3_bind_int(upsert_, 2, kTypeInt);
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      sqlite3_bind_int(upsert_, 2, kTypeFloat);
      // Widening a float to double is exact, so loadCache() gets the same number back.
      sqlite3_bind_double(upsert_, 3, *f);
    } else {
      const auto& s = std::get<std::string>(value);
      sqlite3_bind_int(upsert_, 2, kTypeString);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) return commitFailed(true);
    sqlite3_reset(upsert_);
  }
  if (sqlite3_step(commit_) != SQLITE_DONE) return commitFailed(true);
  sqlite3_reset(commit_);

  // Forgotten only after COMMIT succeeded; any earlier return keeps the changes for the next
  // attempt.
  dirty_.clear();
  clearPending_ = false;
  if (!lastFailure_.empty()) {
    log::info("settings: saving works again");
    lastFailure_.clear();
  }
  return true;
}

// Keeps every change dirty for the next attempt. The frame loop retries each
// frame, so the same failure is logged once rather than sixty times a second.
// Only a transaction this store began is rolled back (SQLite may already have
// done so itself, e.g. on a full disk).
bool SettingsStore::commitFailed(bool began) {
  // Copied first, because the resets and the rollback below can replace the connection's message.
  std::string message = sqlite3_errmsg(db_);
  for (sqlite3_stmt* stmt : {begin_, clear_, upsert_, commit_}) sqlite3_reset(stmt);
  sqlite3_clear_bindings(upsert_);
  // Autocommit is off just while a transaction is open, so a nonzero answer means there is nothing
  // left to roll back.
  if (began && !sqlite3_get_autocommit(db_)) {
    sqlite3_step(rollback_);
    sqlite3_reset(rollback_);
  }
  if (message != lastFailure_) {
    log::error("settings: saving {} failed: {}; {} change(s) kept for the next save",
               persistent_ ? filePath_.string() : std::string("the session store"), message,
               dirty_.size() + (clearPending_ ? 1 : 0));
    lastFailure_ = std::move(message);
  }
  return false;
}

}  // namespace eng
