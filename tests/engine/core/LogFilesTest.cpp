/*
 * Checks the log file across starts: messages from before the file opens, the numbered older
 * files, and the size limit. Calling initEarly() and then init() with a path counts as one start,
 * and each start moves the earlier logs one number up. The tests read the files back from a
 * temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "tests/engine/data/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class LogFiles : public ::testing::Test {
protected:
  testutil::TempFolder dir;
  fs::path log() const { return dir.path() / "log.txt"; }
  fs::path generation(int n) const { return dir.path() / ("log." + std::to_string(n) + ".txt"); }
  // Each "run" opens the log as a start of the game does.
  void run(const std::string& line) {
    eng::log::initEarly();
    eng::log::init(log());
    eng::log::warn("{}", line);
  }
  // Runs before dir is destroyed, so the logger is set up anew while the folder still exists.
  void TearDown() override { eng::log::init(); }
};

TEST_F(LogFiles, WhatWasSaidBeforeTheFileOpenedIsInTheFile) {
  eng::log::initEarly();
  eng::log::warn("no language table for 'xx'; using English");
  eng::log::init(log());
  eng::log::warn("the file is open");
  const std::string text = contents(log());
  const size_t early = text.find("no language table for 'xx'");
  ASSERT_NE(early, std::string::npos) << text;
  EXPECT_LT(early, text.find("the file is open")) << "in the order it was said";
}

TEST_F(LogFiles, EarlierRunsAreKeptAFewGenerationsBack) {
  for (int i = 1; i <= 6; ++i) run("run " + std::to_string(i));
  EXPECT_NE(contents(log()).find("run 6"), std::string::npos);
  // After six runs the log holds run 6 and generation n holds run 6 - n, so log.1.txt has run 5.
  for (int n = 1; n <= static_cast<int>(eng::log::kLogGenerations); ++n)
    EXPECT_NE(contents(generation(n)).find("run " + std::to_string(6 - n)), std::string::npos) << "generation " << n;
  EXPECT_FALSE(fs::exists(generation(static_cast<int>(eng::log::kLogGenerations) + 1)));
}

TEST_F(LogFiles, ALongRunStaysWithinTheSizeBound) {
  run("start");
  const std::string line(200, 'x');
  // The text alone comes to 1.25 times the limit, more than one file may hold. file_size() throws
  // for a file that does not exist, so the check below also needs generation(1) to have been made.
  for (size_t written = 0; written < eng::log::kLogFileBytes * 5 / 4; written += line.size()) eng::log::info("{}", line);
  spdlog::default_logger()->flush();
  for (const fs::path& f : {log(), generation(1)}) EXPECT_LE(fs::file_size(f), eng::log::kLogFileBytes) << f;
}

}  // namespace
