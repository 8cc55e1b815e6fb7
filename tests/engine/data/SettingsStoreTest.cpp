/*
 * Checks a settings store that keeps typed values in a cache and commits them to an SQLite file.
 * Setters change the cache and mark keys dirty; save(), flushIfDirty(), close() and the destructor
 * write dirty keys out, so tests open the store again to tell stored values from cached ones. A
 * damaged or foreign file is moved aside under a time-stamped name and replaced, while a locked or
 * unreachable one leaves the store running from memory. Log captures check what is reported and
 * how often.
 */
#include "engine/data/SettingsStore.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "tests/engine/data/TempFolder.h"

namespace {

using eng::SettingsStore;
using eng::SettingsValue;

// 2024-01-02 03:04:05 UTC, so moved-aside names are known in advance.
SettingsStore::Clock fixedClock() {
  return [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1704164645)); };
}
// The moment of fixedClock() in the form used in moved-aside names; the two must be changed
// together.
constexpr const char* kStamp = "20240102T030405Z";

class SettingsStoreTest : public testing::Test {
protected:
  std::filesystem::path file() const { return dir_ / SettingsStore::kFileName; }
  // The suffix goes after the stamp, so corrupt("-1") ends in ".corrupt-20240102T030405Z-1". It
  // serves both for numbered copies and for the journal's "-wal".
  std::filesystem::path corrupt(const std::string& suffix = "") const {
    return dir_ / (std::string(SettingsStore::kFileName) + ".corrupt-" + kStamp + suffix);
  }

  testutil::TempFolder folder_;
  // Declared after folder_, because members are initialised in order of declaration and this one
  // reads folder_.
  const std::filesystem::path& dir_ = folder_.path();
};

// A variant holds one alternative at a time, so one of the three tests matches and the setter of
// that type is called.
void put(SettingsStore& store, const std::string& key, const SettingsValue& v) {
  if (const int* i = std::get_if<int>(&v)) store.setInt(key, *i);
  if (const float* f = std::get_if<float>(&v)) store.setFloat(key, *f);
  if (const std::string* s = std::get_if<std::string>(&v)) store.setString(key, *s);
}

// Bitwise for floats: -0 and NaN must survive the trip too.
void expectSame(const SettingsStore& store, const std::string& key, const SettingsValue& v) {
  if (const int* i = std::get_if<int>(&v)) {
    // The default differs from the expected value in its lowest bit, for example 43 for 42, so a
    // missing key cannot pass by returning the default.
    EXPECT_EQ(store.getInt(key, *i ^ 1), *i);
  }
  if (const float* f = std::get_if<float>(&v)) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(store.getFloat(key, 12345.f)), std::bit_cast<std::uint32_t>(*f));
  }
  if (const std::string* s = std::get_if<std::string>(&v)) {
    EXPECT_EQ(store.getString(key, "default"), *s);
  }
}

struct ValueCase {
  const char* name;
  SettingsValue value;
};

// GoogleTest finds this by name and prints the case's name in place of the raw bytes of the
// struct.
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class SettingsValueTrip : public SettingsStoreTest, public testing::WithParamInterface<ValueCase> {};

TEST_P(SettingsValueTrip, ReadsBackFromCacheAndAfterReopen) {
  {
    // The inner scope ends this store before the second one opens the file. The second starts with
    // a cache of its own, so what it returns has come from disk.
    SettingsStore store;
    ASSERT_TRUE(store.open(dir_));
    put(store, "k", GetParam().value);
    expectSame(store, "k", GetParam().value);
    // The index is the type held in the variant; a float that came back as an int would be caught
    // here even if the numbers agreed.
    EXPECT_EQ(store.lookup("k")->index(), GetParam().value.index());
    ASSERT_TRUE(store.save());
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  expectSame(store, "k", GetParam().value);
}

// The embedded NUL case gives its length of 3, since a plain C string would end after "a". It
// fails if the store binds or reads text up to the first NUL.
INSTANTIATE_TEST_SUITE_P(Table, SettingsValueTrip,
                         testing::Values(ValueCase{"int", 42}, ValueCase{"negative", -7},
                                         ValueCase{"intMax", std::numeric_limits<int>::max()},
                                         ValueCase{"intMin", std::numeric_limits<int>::min()}, ValueCase{"float", 0.1f},
                                         ValueCase{"negativeZero", -0.f},
                                         ValueCase{"floatMax", std::numeric_limits<float>::max()},
                                         ValueCase{"denormal", std::numeric_limits<float>::denorm_min()},
                                         ValueCase{"infinity", std::numeric_limits<float>::infinity()},
                                         ValueCase{"nan", std::numeric_limits<float>::quiet_NaN()},
                                         ValueCase{"string", std::string("hello")},
                                         ValueCase{"emptyString", std::string()},
                                         ValueCase{"utf8", std::string("최고 기록 ∞ ハイスコア")},
                                         ValueCase{"embeddedNul", std::string("a\0b", 3)}),
                         [](const testing::TestParamInfo<ValueCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsStoreTest, MissingKeysReadAsDefaults) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  EXPECT_EQ(store.getInt("absent"), 0);
  EXPECT_EQ(store.getInt("absent", 9), 9);
  EXPECT_EQ(store.getFloat("absent"), 0.f);
  EXPECT_EQ(store.getFloat("absent", 2.5f), 2.5f);
  EXPECT_EQ(store.getString("absent"), "");
  EXPECT_EQ(store.getString("absent", "x"), "x");
  EXPECT_FALSE(store.lookup("absent"));
  // Reading an absent key with a default must not store that default, or a mere look-up would
  // cause a write.
  EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(SettingsStoreTest, UsesWalWithFullSync) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(store.handle(), "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  // The text belongs to the statement and is valid only until the next step or finalize, so it is
  // compared first.
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "wal");
  sqlite3_finalize(st);
  ASSERT_EQ(sqlite3_prepare_v2(store.handle(), "PRAGMA synchronous", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 2);  // FULL
  sqlite3_finalize(st);
}

// Keys become bound parameters; any of these built into SQL text would break
// the statement or the table.
TEST_F(SettingsStoreTest, ArbitraryKeysStayDistinct) {
  // Several keys are near twins: "5" and "05" would merge if keys were treated as numbers, and the
  // seven-byte key with a NUL inside would merge with "nul" if it were cut at the NUL.
  const std::vector<std::string> keys = {"5",
                                         "10",
                                         "05",
                                         "it's",
                                         "say \"hi\"",
                                         "'); DROP TABLE prefs; --",
                                         "",
                                         " ",
                                         "stage/s0-0",
                                         "레벨",
                                         std::string("nul\0key", 7),
                                         "nul"};
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(dir_));
    // Each key gets its own number from 100 up, so two keys that share a row, or a missing key
    // read as -1, show up as a wrong value.
    for (std::size_t i = 0; i < keys.size(); ++i) store.setInt(keys[i], static_cast<int>(i) + 100);
    ASSERT_TRUE(store.save());
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store.getInt(keys[i], -1), static_cast<int>(i) + 100) << i;
}

TEST_F(SettingsStoreTest, WrongTypeReadsDefaultAndLogsOncePerKey) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  store.setString("coinNb", "many");
  store.setInt("level", 3);
  // Capturing starts after the setters, so the count at the end covers the reads alone.
  eng::log::LogCapture capture;
  EXPECT_EQ(store.getInt("coinNb", 5), 5);
  EXPECT_EQ(store.getFloat("coinNb", 1.5f), 1.5f);
  EXPECT_EQ(store.getString("level", "none"), "none");
  EXPECT_EQ(store.getString("coinNb"), "many");
  EXPECT_TRUE(capture.contains("settings: key 'coinNb' holds a string, read as int: default used"));
  EXPECT_TRUE(capture.contains("settings: key 'level' holds an int, read as string: default used"));
  // Three reads had the wrong type but two keys were involved: the second bad read of coinNb, as a
  // float, adds no line.
  EXPECT_EQ(capture.lines().size(), 2u);
}

TEST_F(SettingsStoreTest, SettingAnotherTypeReplacesTheValue) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(dir_));
    store.setInt("k", 1);
    ASSERT_TRUE(store.save());
    // The key already has a row holding an int, so this save must replace both its type and its
    // value and not add a second row.
    store.setString("k", "one");
    ASSERT_TRUE(store.save());
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  EXPECT_EQ(store.getString("k"), "one");
}

TEST_F(SettingsStoreTest, EqualSetIsNotAChange) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  store.setInt("i", 5);
  store.setFloat("f", std::numeric_limits<float>::quiet_NaN());
  store.setString("s", "x");
  ASSERT_TRUE(store.save());
  // SQLite counts the rows changed on this connection since it was opened, so an equal count later
  // proves that the flush wrote no row.
  const auto changes = sqlite3_total_changes64(store.handle());

  store.setInt("i", 5);
  // NaN is not equal to itself under ==, so a store that compared floats that way would see a
  // change on each set.
  store.setFloat("f", std::numeric_limits<float>::quiet_NaN());
  store.setString("s", "x");
  EXPECT_FALSE(store.hasUnsavedChanges());
  store.flushIfDirty();
  EXPECT_EQ(sqlite3_total_changes64(store.handle()), changes);

  store.setFloat("f", 0.f);
  EXPECT_TRUE(store.hasUnsavedChanges());
}

TEST_F(SettingsStoreTest, NegativeZeroIsAChange) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  store.setFloat("f", 0.f);
  ASSERT_TRUE(store.save());
  // The two zeros are equal under ==, so this is noticed only if the bits are compared. Together
  // with the NaN case it rules out a plain float comparison.
  store.setFloat("f", -0.f);
  EXPECT_TRUE(store.hasUnsavedChanges());
}

// Another connection must see the values, not just this store's cache.
TEST_F(SettingsStoreTest, FlushIfDirtyCommitsAllKeysInOneTransaction) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  int commits = 0;
  // The hook runs on each commit of this connection. The comma expression counts first and then
  // returns 0; a non-zero result would turn the commit into a rollback.
  sqlite3_commit_hook(
      store.handle(), [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
  for (int i = 0; i < 100; ++i) store.setInt("key" + std::to_string(i), i);
  store.flushIfDirty();
  EXPECT_EQ(commits, 1);
  EXPECT_FALSE(store.hasUnsavedChanges());
  // With nothing dirty, a second flush must not open a transaction that commits, so the count
  // stays at 1.
  store.flushIfDirty();
  EXPECT_EQ(commits, 1);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file().c_str(), &other, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(other, "SELECT count(*), sum(value) FROM prefs", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(st, 0), 100);
  // The values 0 to 99 add up to 100 * 99 / 2 = 4950, so the sum shows that the values arrived and
  // not just the rows.
  EXPECT_EQ(sqlite3_column_int(st, 1), 4950);
  sqlite3_finalize(st);
  sqlite3_close(other);
}

TEST_F(SettingsStoreTest, CloseAndDestructorCommitDirtyKeys) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(dir_));
    store.setInt("closed", 1);
    EXPECT_TRUE(store.close());
    // close() empties the cache, so the key reads as the default 0 until the store is opened
    // again.
    EXPECT_EQ(store.getInt("closed"), 0);
    ASSERT_TRUE(store.open(dir_));
    EXPECT_EQ(store.getInt("closed"), 1);
    // Left unsaved on purpose: the end of the scope makes the destructor write it.
    store.setInt("destroyed", 2);
  }
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  EXPECT_EQ(store.getInt("destroyed"), 2);
}

TEST_F(SettingsStoreTest, DeleteAllIsPersistedAtOnce) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  store.setInt("a", 1);
  store.setString("b", "two");
  ASSERT_TRUE(store.save());
  // This key is never saved before the delete, so deleteAll() must drop pending writes too, or a
  // later save would bring it back.
  store.setInt("c", 3);
  EXPECT_TRUE(store.deleteAll());
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getInt("a"), 0);

  // The first store is still open here, so what this one sees was committed by deleteAll() itself
  // and not by a later close.
  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(dir_));
  EXPECT_FALSE(reopened.lookup("a"));
  EXPECT_FALSE(reopened.lookup("b"));
  EXPECT_FALSE(reopened.lookup("c"));
}

// Other engine parts keep their tables in the same file; they must not make
// the file look foreign.
TEST_F(SettingsStoreTest, OtherTablesInTheFileAreKept) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(dir_));
    ASSERT_EQ(sqlite3_exec(store.handle(), "CREATE TABLE scores(board TEXT, value INTEGER)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    store.setInt("k", 1);
  }
  // Opened after the first store has closed, so an empty capture means that the extra table drew
  // no complaint and the file was not moved aside.
  eng::log::LogCapture capture;
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  EXPECT_EQ(store.getInt("k"), 1);
  EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SettingsStoreTest, FailedCommitKeepsKeysDirtyAndRetries) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  store.setInt("small", 1);
  ASSERT_TRUE(store.save());
  // Cap the file at its current size so that the next commit hits "disk full".
  ASSERT_EQ(sqlite3_exec(store.handle(), "PRAGMA max_page_count = 2", nullptr, nullptr, nullptr), SQLITE_OK);
  store.setInt("small", 2);
  // Fifty strings of 4000 bytes make 200,000 bytes, far more than the capped file can take, so the
  // commit as a whole has to fail.
  for (int i = 0; i < 50; ++i) store.setString("big" + std::to_string(i), std::string(4000, 'x'));

  eng::log::LogCapture capture;
  EXPECT_FALSE(store.save());
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_TRUE(capture.contains("database or disk is full")) << (capture.lines().empty() ? "" : capture.lines()[0]);
  // The flush tries again, since the keys are still dirty, and fails for the same reason; the log
  // must not grow with each attempt.
  store.flushIfDirty();
  EXPECT_EQ(capture.lines().size(), 1u) << "a repeated failure is logged once";

  ASSERT_EQ(sqlite3_exec(store.handle(), "PRAGMA max_page_count = 100000", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(store.save());
  EXPECT_FALSE(store.hasUnsavedChanges());
  // Closing and opening drops the cache, so the reads below prove that the retried commit reached
  // the file.
  ASSERT_TRUE(store.close());
  ASSERT_TRUE(store.open(dir_));
  EXPECT_EQ(store.getInt("small"), 2);
  EXPECT_EQ(store.getString("big49").size(), 4000u);
}

TEST_F(SettingsStoreTest, FailedDeleteAllIsRetried) {
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  store.setInt("a", 1);
  ASSERT_TRUE(store.save());
  // SQLite does not nest BEGIN, so a transaction opened through the raw handle makes the store's
  // own one fail.
  ASSERT_EQ(sqlite3_exec(store.handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  eng::log::LogCapture capture;
  EXPECT_FALSE(store.deleteAll());  // a transaction is already open on this connection
  // A delete that failed counts as an unsaved change although no key is left to write, so the next
  // save() carries it out.
  EXPECT_TRUE(store.hasUnsavedChanges());
  ASSERT_EQ(sqlite3_exec(store.handle(), "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_TRUE(store.save());

  SettingsStore reopened;
  ASSERT_TRUE(reopened.open(dir_));
  EXPECT_FALSE(reopened.lookup("a"));
}

TEST_F(SettingsStoreTest, GarbageFileIsMovedAsideAndKept) {
  const std::string garbage = "this is not a database, just some bytes\n" + std::string(5000, '\x7f');
  testutil::writeBytes(file(), garbage);
  const std::string wal = "stale journal";
  // The journal has to move along with its database. Left behind, it would sit next to the new
  // file under the name that SQLite uses for that file's own journal.
  testutil::writeBytes(dir_ / "settings.db-wal", wal);

  eng::log::LogCapture capture;
  SettingsStore store(fixedClock());
  ASSERT_TRUE(store.open(dir_));
  testutil::expectBytes(corrupt(), garbage);
  testutil::expectBytes(corrupt("-wal"), wal);
  // One line has to name both the original path and the new one, so that the kept file can be
  // found from the log.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_NE(capture.lines()[0].find(file().string()), std::string::npos) << capture.lines()[0];
  EXPECT_NE(capture.lines()[0].find(corrupt().string()), std::string::npos) << capture.lines()[0];

  // The fresh store works and persists.
  EXPECT_FALSE(store.lookup("anything"));
  store.setInt("k", 7);
  ASSERT_TRUE(store.close());
  ASSERT_TRUE(store.open(dir_));
  EXPECT_EQ(store.getInt("k"), 7);
  // Checked again after the fresh store has written, closed and reopened, to show that normal use
  // leaves the kept copy alone.
  testutil::expectBytes(corrupt(), garbage);
}

TEST_F(SettingsStoreTest, SecondCorruptFileDoesNotOverwriteTheFirst) {
  for (const std::string garbage : {"first garbage", "second garbage", "third garbage"}) {
    // Written over the new database that the previous round left behind. The clock stands still,
    // so the three moves want the same name and get no suffix, "-1" and "-2".
    testutil::writeBytes(file(), garbage + std::string(600, '#'));
    SettingsStore store(fixedClock());
    ASSERT_TRUE(store.open(dir_));
  }
  testutil::expectBytes(corrupt(), "first garbage" + std::string(600, '#'));
  testutil::expectBytes(corrupt("-1"), "second garbage" + std::string(600, '#'));
  testutil::expectBytes(corrupt("-2"), "third garbage" + std::string(600, '#'));
}

TEST_F(SettingsStoreTest, TableOfTheWrongShapeIsMovedAside) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
  // A sound SQLite file with the right table name but other columns, so neither the header nor an
  // integrity check would reject it.
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs(name TEXT, score REAL)", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  // Read after the connection is closed, so that the bytes are final and can be compared with the
  // moved copy.
  const std::string before = testutil::readBytes(file());

  eng::log::LogCapture capture;
  SettingsStore store(fixedClock());
  ASSERT_TRUE(store.open(dir_));
  EXPECT_TRUE(capture.contains("table prefs has columns"));
  testutil::expectBytes(corrupt(), before);
  store.setInt("k", 1);
  EXPECT_TRUE(store.save());
}

// A valid header over damaged pages: only the integrity check notices.
TEST_F(SettingsStoreTest, DamagedPagesAreMovedAside) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(dir_));
    // About 2000 times 50 bytes of values alone, which gives the file well over the five 4096-byte
    // blocks needed below. The destructor commits them and closes the file.
    for (int i = 0; i < 2000; ++i) store.setString("key" + std::to_string(i), std::string(50, 'v'));
  }
  std::string bytes = testutil::readBytes(file());
  ASSERT_GT(bytes.size(), 5u * 4096);
  // Overwrites bytes 8192 to 16383 and leaves the header at the start of the file intact, so the
  // file still looks like a database.
  std::fill(bytes.begin() + 2 * 4096, bytes.begin() + 4 * 4096, '\xa5');
  testutil::writeBytes(file(), bytes);

  eng::log::LogCapture capture;
  SettingsStore store(fixedClock());
  ASSERT_TRUE(store.open(dir_));
  testutil::expectBytes(corrupt(), bytes);
  EXPECT_FALSE(store.lookup("key0"));
  EXPECT_TRUE(capture.contains("moved it to"));
}

// A file another process holds locked is the player's good file: it must be
// left where it is, not moved aside as corrupt.
TEST_F(SettingsStoreTest, LockedFileIsLeftAlone) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // The table has the shape the store expects and the row is committed before BEGIN EXCLUSIVE, so
  // the lock is the one thing that keeps the store out. The update to 6 stays uncommitted.
  ASSERT_EQ(sqlite3_exec(other,
                         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value);"
                         "INSERT INTO prefs VALUES('k', 0, 5);"
                         "BEGIN EXCLUSIVE; UPDATE prefs SET value = 6;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);

  eng::log::LogCapture capture;
  {
    SettingsStore store(fixedClock());
    EXPECT_FALSE(store.open(dir_));
    EXPECT_FALSE(store.isPersistent());
    EXPECT_TRUE(capture.contains("session only"));
  }
  EXPECT_FALSE(std::filesystem::exists(corrupt()));

  // Rolling back drops the pending 6, so the store opened next must find the committed 5.
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  EXPECT_EQ(store.getInt("k"), 5);
}

TEST_F(SettingsStoreTest, UnusableFolderRunsForTheSession) {
  // A plain file stands where a parent folder is needed, so the data folder cannot be created,
  // whatever the user's rights.
  testutil::writeBytes(dir_ / "plain-file", "x");
  eng::log::LogCapture capture;
  SettingsStore store;
  EXPECT_FALSE(store.open(dir_ / "plain-file" / "data"));
  EXPECT_FALSE(store.isPersistent());
  EXPECT_TRUE(store.openFailed());
  EXPECT_TRUE(capture.contains("session only"));

  store.setInt("k", 4);
  EXPECT_EQ(store.getInt("k"), 4);
  // save() reports that nothing was stored, yet no key stays dirty afterwards. With a file open, a
  // failed commit keeps its keys for a retry; here there is no file to retry on.
  EXPECT_FALSE(store.save()) << "nothing reached a disk";
  EXPECT_FALSE(store.hasUnsavedChanges());
}

// Runs `body` as a user without special rights (root reads any file), in a
// child process; true when the body returned true there.
template <class Body> bool asOrdinaryUser(Body body) {
  const pid_t pid = fork();
  if (pid == 0) {
    constexpr uid_t kNobody = 65534;
    // The group is dropped before the user, because a process that has given up root may no longer
    // change its group. Code 2 keeps a failed switch apart from a false body, though the caller
    // sees false for both.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    // _exit() ends the child at once, without the exit handlers and destructors it inherited,
    // which could otherwise remove the parent's temporary folder.
    _exit(body() ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal has no exit code, so it counts as false as well.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SettingsStoreTest, AFileThisUserMayNotReadIsLockedNotCorrupt) {
  {
    SettingsStore store;
    ASSERT_TRUE(store.open(dir_));
    store.setInt("coinNb", 120);
    ASSERT_TRUE(store.close());
  }
  const auto before = testutil::readBytes(file());
  namespace fs = std::filesystem;
  // The folder itself is open to the ordinary user, who could therefore rename the file. If the
  // store tried to move it aside, the move would work and the check for corrupt() would show it.
  fs::permissions(dir_, fs::perms::all);
  fs::permissions(file(), fs::perms::none);

  // Failed expectations inside the child would not reach the parent's test result, so the
  // conditions are joined into one bool that travels as the exit code.
  EXPECT_TRUE(asOrdinaryUser([&] {
    eng::log::LogCapture capture;
    SettingsStore store(fixedClock());
    const bool opened = store.open(dir_);
    store.setInt("k", 4);
    // Despite its name this is a bool: it is true when exactly one captured line contains
    // "settings:".
    const bool errorLines = std::count_if(capture.lines().begin(), capture.lines().end(), [](const std::string& l) {
                              return l.find("settings:") != std::string::npos;
                            }) == 1;
    return !opened && store.openFailed() && !store.isPersistent() && store.getInt("k") == 4 && errorLines &&
           capture.contains("locked") && !fs::exists(corrupt());
  })) << "the store runs from memory, says so in one line and moves nothing aside";

  // Access is given back before the comparison, since the test itself may be running as a user who
  // could not read the file otherwise.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(testutil::readBytes(file()), before) << "the locked file is left as it was";
  SettingsStore store;
  ASSERT_TRUE(store.open(dir_));
  EXPECT_FALSE(store.openFailed());
  EXPECT_EQ(store.getInt("coinNb"), 120);
}

TEST_F(SettingsStoreTest, OpenCreatesMissingFolders) {
  SettingsStore store;
  // Neither a nor b exists yet, so creating just the last folder would not be enough.
  ASSERT_TRUE(store.open(dir_ / "a" / "b"));
  store.setInt("k", 1);
  EXPECT_TRUE(store.save());
  EXPECT_TRUE(std::filesystem::exists(dir_ / "a" / "b" / SettingsStore::kFileName));
}

}  // namespace
