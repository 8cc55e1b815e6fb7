#include "engine/platform/GamesService.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/internal/OverlayPanel.h"

namespace eng {
namespace {
// Scores have no key, so a board keeps each reported value; an achievement has one row per id.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS games_scores(board TEXT NOT NULL, value INTEGER NOT NULL);"
    "CREATE TABLE IF NOT EXISTS games_achievements(id TEXT PRIMARY KEY, progress REAL NOT NULL);";
constexpr size_t kShownEntries = 10;

struct Session {
  bool activated = false;
  bool signedIn = false;
};
Session& session() {
  static Session s;
  return s;
}

// The store's own connection; null while it keeps values only in memory.
sqlite3* database() {
  sqlite3* db = playerPrefs().handle();
  if (!db) return nullptr;
  char* error = nullptr;
  // Runs on each access; IF NOT EXISTS makes the repeats harmless and creates the tables whenever
  // the store first has a connection.
  if (sqlite3_exec(db, kSchema, nullptr, nullptr, &error) != SQLITE_OK) {
    log::error("games service: cannot prepare its tables: {}", error ? error : "unknown error");
    sqlite3_free(error);
    return nullptr;
  }
  return db;
}

// Owns one prepared statement and finalizes it on every way out. Copying is deleted because two
// owners would finalize it twice. If preparing fails the pointer stays null, which
// sqlite3_finalize accepts.
class Statement {
public:
  Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return ok_; }
  sqlite3_stmt* get() const { return stmt_; }

private:
  sqlite3_stmt* stmt_ = nullptr;
  bool ok_ = false;
};

// Runs one write: prepare, let the caller bind its values, step once. A write returns no rows, so
// SQLITE_DONE means success; no database, bad SQL or a failed step gives false.
bool store(const char* sql, const std::function<void(sqlite3_stmt*)>& bind) {
  sqlite3* db = database();
  if (!db) return false;
  Statement st(db, sql);
  if (!st.ok()) return false;
  bind(st.get());
  return sqlite3_step(st.get()) == SQLITE_DONE;
}

// Posts the answer instead of calling it here, so the caller's code has finished before its
// callback runs. An empty callback posts nothing.
void answerLater(GamesService::Answer done, bool success, int times = 1) {
  if (!done) return;
  for (int i = 0; i < times; ++i)
    MainThreadQueue::post(GamesServiceStandIn::settings().answerSeconds, [done, success] { done(success); });
}

void showScreen(const std::string& kind, const std::string& title, std::vector<std::string> entries) {
  GameObject* root = overlay::makePanel(GamesServiceScreen::kObjectName);
  auto* screen = root->addComponent<GamesServiceScreen>();
  screen->kind = kind;
  screen->entries = std::move(entries);
  overlay::addLabel(*root, "title", title, {0, 760}, 64);
  // Entries go down in steps of 110 from 600; the tenth sits at -390, well above the Close button
  // at -800.
  float y = 600;
  if (screen->entries.empty()) overlay::addLabel(*root, "empty", "Nothing yet", {0, y}, 44);
  for (size_t i = 0; i < screen->entries.size(); ++i, y -= 110)
    overlay::addLabel(*root, fmt::format("entry{}", i), screen->entries[i], {0, y}, 44);
  // The button finds its handler by this text, so it must match the type name and the method name
  // given in reflect().
  overlay::addButton(*root, "close", "Close", {0, -800}, *root, "GamesServiceScreen.close");
}
}  // namespace

GamesServiceStandIn& GamesServiceStandIn::settings() {
  static GamesServiceStandIn s;
  return s;
}

// Reads a comma-separated list and switches on each named behaviour; empty words are skipped.
// Words before an unknown one have already taken effect when it returns false, and nothing here
// switches a setting off again.
bool GamesServiceStandIn::parse(const std::string& list, std::string& error) {
  std::stringstream in(list);
  std::string word;
  while (std::getline(in, word, ',')) {
    if (word == "fail-sign-in") {
      failSignIn = true;
    } else if (word == "fail-reports") {
      failReports = true;
    } else if (word == "answer-twice") {
      answerTwice = true;
    } else if (!word.empty()) {
      error = fmt::format("'{}' is not one of fail-sign-in, fail-reports, answer-twice", word);
      return false;
    }
  }
  return true;
}

void GamesService::activate(bool debugLog) {
  session().activated = true;
  if (debugLog) log::info("games service: activated (local stand-in)");
}

bool GamesService::activated() { return session().activated; }
bool GamesService::isAuthenticated() { return session().activated && session().signedIn; }

void GamesService::authenticate(Answer done) {
  // Success is decided now, but the session changes only when the answer arrives, so a report made
  // in between still counts as signed out.
  const bool success = session().activated && !GamesServiceStandIn::settings().failSignIn;
  MainThreadQueue::post(GamesServiceStandIn::settings().answerSeconds, [done, success] {
    // A failed attempt also ends an earlier sign-in.
    session().signedIn = success;
    if (done) done(success);
  });
}

void GamesService::signOut() { session().signedIn = false; }

void GamesService::reportScore(long long value, const std::string& board, Answer done) {
  bool success = isAuthenticated() && !GamesServiceStandIn::settings().failReports;
  if (success) {
    success = store("INSERT INTO games_scores(board, value) VALUES(?, ?)", [&](sqlite3_stmt* st) {
      // SQLite numbers its parameters from 1, while result columns start at 0. SQLITE_TRANSIENT
      // makes it take its own copy of the text.
      sqlite3_bind_text(st, 1, board.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int64(st, 2, value);
    });
  }
  answerLater(std::move(done), success);
}

// Progress only ever rises: reporting 40 after 100 keeps 100, and the call still counts as a
// success.
void GamesService::reportProgress(const std::string& achievement, double progress, Answer done) {
  bool success = isAuthenticated() && !GamesServiceStandIn::settings().failReports;
  if (success) {
    success = store(
        "INSERT INTO games_achievements(id, progress) VALUES(?, ?) "
        "ON CONFLICT(id) DO UPDATE SET progress = max(progress, excluded.progress)",
        [&](sqlite3_stmt* st) {
          sqlite3_bind_text(st, 1, achievement.c_str(), -1, SQLITE_TRANSIENT);
          sqlite3_bind_double(st, 2, progress);
        });
  }
  // Only a successful report is answered twice; a failed one is answered once whatever the
  // setting.
  answerLater(std::move(done), success, success && GamesServiceStandIn::settings().answerTwice ? 2 : 1);
}

std::vector<long long> GamesService::scores(const std::string& board) {
  std::vector<long long> out;
  sqlite3* db = database();
  if (!db) return out;
  // Highest first, so the front value is the board's best. The rowid is fetched just to name a bad
  // row in the log.
  Statement st(db, "SELECT rowid, value FROM games_scores WHERE board = ? ORDER BY value DESC");
  if (!st.ok()) return out;
  sqlite3_bind_text(st.get(), 1, board.c_str(), -1, SQLITE_TRANSIENT);
  while (sqlite3_step(st.get()) == SQLITE_ROW) {
    // A column's declared type does not bind SQLite to it, so a row may hold text here; reading
    // that as an integer would invent a score.
    if (sqlite3_column_type(st.get(), 1) != SQLITE_INTEGER) {
      log::error("games service: leaderboard {} row {} does not hold a whole number; skipped", board,
                 sqlite3_column_int64(st.get(), 0));
      continue;
    }
    out.push_back(sqlite3_column_int64(st.get(), 1));
  }
  return out;
}

std::vector<std::string> GamesService::boards() {
  std::vector<std::string> out;
  sqlite3* db = database();
  if (!db) return out;
  Statement st(db, "SELECT DISTINCT board FROM games_scores ORDER BY board");
  while (st.ok() && sqlite3_step(st.get()) == SQLITE_ROW)
    if (const unsigned char* text = sqlite3_column_text(st.get(), 0)) out.emplace_back(reinterpret_cast<const char*>(text));
  return out;
}

std::vector<std::string> GamesService::unlockedAchievements() {
  std::vector<std::string> out;
  sqlite3* db = database();
  if (!db) return out;
  // Updating an existing id keeps its rowid, so the order is that of the first report, not of the
  // unlocking.
  Statement st(db, "SELECT id, progress FROM games_achievements ORDER BY rowid");
  while (st.ok() && sqlite3_step(st.get()) == SQLITE_ROW) {
    const int type = sqlite3_column_type(st.get(), 1);
    const unsigned char* id = sqlite3_column_text(st.get(), 0);
    // A whole number is accepted as well as a real one; a null id has no text to build a string
    // from.
    if (!id || (type != SQLITE_FLOAT && type != SQLITE_INTEGER)) {
      log::error("games service: achievement row {} is not an id with a progress; skipped",
                 id ? reinterpret_cast<const char*>(id) : "without an id");
      continue;
    }
    // Progress is a percentage: 100 is unlocked, 99.5 is not.
    if (sqlite3_column_double(st.get(), 1) >= 100) out.emplace_back(reinterpret_cast<const char*>(id));
  }
  return out;
}

void GamesService::showLeaderboardUI() {
  std::vector<std::string> lines;
  for (const std::string& board : boards()) {
    const auto values = scores(board);
    // A board whose rows were all skipped has no best value to show.
    if (values.empty()) continue;
    // Scores 300, 420 and 150 on board "main" read "main: 420 (best of 3)".
    lines.push_back(fmt::format("{}: {} (best of {})", board, values.front(), values.size()));
    if (lines.size() >= kShownEntries) break;
  }
  showScreen("leaderboards", "Leaderboards", std::move(lines));
}

void GamesService::showAchievementsUI() {
  auto unlocked = unlockedAchievements();
  // Keeps the first ten in report order; the guard matters because resize would pad a shorter list
  // with empty lines.
  if (unlocked.size() > kShownEntries) unlocked.resize(kShownEntries);
  showScreen("achievements", "Achievements", std::move(unlocked));
}

void GamesService::reset() { session() = {}; }

void GamesServiceScreen::close() { Scene::active().destroy(gameObject()); }

void GamesServiceScreen::reflect(TypeBuilder<GamesServiceScreen>& b) {
  b.field("kind", &GamesServiceScreen::kind).field("entries", &GamesServiceScreen::entries).method("close", &GamesServiceScreen::close);
}

}  // namespace eng
