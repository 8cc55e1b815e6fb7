#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/core/FrameLoop.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/GamesService.h"
#include "src/services/GamesAccount.h"
#include "tests/game/GameRuntime.h"

namespace {

namespace fs = std::filesystem;

class GamesServiceTest : public ::testing::Test {
protected:
  eng::Scene scene{"service"};
  fs::path folder;

  void SetUp() override {
    gametest::resetGameRuntime();
    eng::Scene::setActive(&scene);
    // Named after the test, so tests do not share a folder; it is emptied before opening in case
    // an earlier run left rows behind.
    folder = fs::temp_directory_path() /
             ("glintrun_games_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    ASSERT_TRUE(eng::playerPrefs().open(folder));
    eng::GamesServiceStandIn::settings() = {};
  }
  void TearDown() override {
    // The store is closed before its folder is deleted, and the active scene is unset before the
    // fixture's own scene is destroyed.
    eng::playerPrefs().close();
    eng::Scene::setActive(nullptr);
    fs::remove_all(folder);
  }
  static void signIn() {
    eng::GamesService::activate(false);
    eng::GamesService::authenticate({});
    gametest::runFrames(20);
    // A failed ASSERT in a helper leaves only the helper: the test is marked as failed, but its
    // body goes on.
    ASSERT_TRUE(eng::GamesService::isAuthenticated());
  }
  static void exec(const char* sql) { ASSERT_EQ(sqlite3_exec(eng::playerPrefs().handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK); }
};

TEST_F(GamesServiceTest, ReportsAreKeptAndACorruptRowIsSkipped) {
  signIn();
  int answers = 0;
  eng::GamesService::reportScore(10, "board", [&](bool ok) { answers += ok; });
  eng::GamesService::reportScore(2027030509LL, "board", [&](bool ok) { answers += ok; });
  eng::GamesService::reportProgress("a1", 100, [&](bool ok) { answers += ok; });
  eng::GamesService::reportProgress("a2", 40, [&](bool ok) { answers += ok; });
  gametest::runFrames(20);
  EXPECT_EQ(answers, 4);
  exec("INSERT INTO games_scores(board, value) VALUES('board', 'not a number')");
  exec("INSERT INTO games_achievements(id, progress) VALUES('a3', 'broken')");
  // The larger score was reported second yet is expected first, and the text row must be left out
  // without spoiling the rest.
  EXPECT_EQ(eng::GamesService::scores("board"), (std::vector<long long>{2027030509LL, 10}));
  // Progress of 40 does not unlock a2, and the broken row for a3 is dropped.
  EXPECT_EQ(eng::GamesService::unlockedAchievements(), (std::vector<std::string>{"a1"}));
}

TEST_F(GamesServiceTest, SignedOutOrFailingReportsKeepNothing) {
  int failures = 0;
  eng::GamesService::activate(false);
  eng::GamesService::reportScore(5, "board", [&](bool ok) { failures += !ok; });
  signIn();
  // The first failure comes from reporting while signed out, the second from this switch while
  // signed in; neither may leave a row.
  eng::GamesServiceStandIn::settings().failReports = true;
  eng::GamesService::reportProgress("a1", 100, [&](bool ok) { failures += !ok; });
  gametest::runFrames(20);
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(eng::GamesService::scores("board").empty());
  EXPECT_TRUE(eng::GamesService::unlockedAchievements().empty());
}

TEST(HallOfFame, IsTheLocalDateAndHourAsOneNumber) {
  struct Case {
    eng::CalendarDay day;
    int hour;
    std::int64_t value;
  };
  // The parts are packed as year, month, day and hour with two digits for each of the last three:
  // 2027000000 + 30000 + 500 + 9 is 2027030509, so a later hour gives a larger number.
  for (const Case& c : {Case{{2027, 3, 5}, 9, 2027030509LL}, Case{{2026, 12, 18}, 1, 2026121801LL},
                        Case{{2099, 12, 31}, 23, 2099123123LL}})
    EXPECT_EQ(game::account::hallOfFameValue(c.day, c.hour), c.value);
}

}  // namespace
