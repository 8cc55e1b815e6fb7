#include "engine/data/SettingsStore.h"

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "tests/engine/data/TempFolder.h"

namespace {

// Large enough to spill into overflow pages, so the WAL checkpoints during the run.
std::string payloadFor(int i) { return std::to_string(i) + std::string(3000, static_cast<char>('a' + i % 26)); }

[[noreturn]] void runWriter(const std::filesystem::path& dir, int out) {
  eng::SettingsStore store;
  if (!store.open(dir)) _exit(3);
  for (int i = 1;; ++i) {
    store.setInt("k", i);
    store.setString("payload", payloadFor(i));
    if (!store.save()) _exit(4);
    if (write(out, &i, sizeof i) != sizeof i) _exit(5);
  }
}

// A writer killed at an arbitrary point of its commit loop: the file must stay
// sound, and every commit it reported must still be there, whole.
TEST(SettingsStoreCrash, KilledWriterKeepsEveryReportedCommit) {
  const testutil::TempFolder folder;
  const auto& dir = folder.path();
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    runWriter(dir, fds[1]);
  }
  close(fds[1]);

  constexpr int kCommitsBeforeKill = 400;
  int last = 0;
  for (int n = 0; n < kCommitsBeforeKill; ++n) {
    int v = 0;
    if (read(fds[0], &v, sizeof v) != sizeof v) break;
    last = v;
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "writer stopped by itself with code " << WEXITSTATUS(status);
  ASSERT_EQ(last, kCommitsBeforeKill);
  // Numbers still in the pipe were committed before the kill too.
  for (int v = 0; read(fds[0], &v, sizeof v) == sizeof v;) last = v;
  close(fds[0]);

  eng::log::LogCapture capture;
  eng::SettingsStore store;
  ASSERT_TRUE(store.open(dir));
  EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();

  sqlite3_stmt* st = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(store.handle(), "PRAGMA quick_check", -1, &st, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
  sqlite3_finalize(st);

  const int stored = store.getInt("k");
  EXPECT_GE(stored, last);
  EXPECT_LE(stored, last + 1) << "at most the commit in flight at the kill";
  EXPECT_EQ(store.getString("payload"), payloadFor(stored)) << "both keys come from the same commit";
}

}  // namespace
