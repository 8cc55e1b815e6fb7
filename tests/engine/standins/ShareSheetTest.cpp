/*
 * Checks the share sheet's file handling and the recorder for opened links. Each test works in a
 * temporary folder of its own, with the cache folder set to a path below it that does not exist
 * yet. Sharing writes the text to the cache folder and puts up an overlay that stays until done()
 * is called.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/OpenedLinks.h"
#include "engine/platform/ShareSheet.h"
#include "tests/engine/standins/StandInFixture.h"

namespace {

namespace fs = std::filesystem;
using standintest::StandInTest;

class ShareSheetTest : public StandInTest {
public:
  fs::path base;
  void SetUp() override {
    StandInTest::SetUp();
    // The test's name is part of the path, so tests do not meet in one folder. Removing it first
    // clears what an interrupted run may have left.
    base = fs::temp_directory_path() / ("glintrun_share_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    eng::Application::setCacheFolder(base / "cache");
  }
  void TearDown() override {
    fs::remove_all(base);
    StandInTest::TearDown();
  }
};

TEST_F(ShareSheetTest, NamesThatWouldLeaveTheCacheFolderAreRefused) {
  // Covers the empty name, the two dot names, and names with a folder part. Each must be refused
  // with a message.
  for (const char* name : {"", ".", "..", "../x.png", "a/b.png", "/etc/passwd"}) {
    fs::path out;
    std::string error;
    EXPECT_FALSE(eng::ShareSheet::cacheFile(name, out, error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST_F(ShareSheetTest, TheMissingCacheFolderIsMade) {
  fs::path out;
  std::string error;
  ASSERT_TRUE(eng::ShareSheet::cacheFile("shared img.png", out, error)) << error;
  // Neither the cache folder nor its parent existed before the call, so both had to be made.
  EXPECT_TRUE(fs::is_directory(base / "cache"));
  EXPECT_EQ(out, base / "cache" / "shared img.png");
}

TEST_F(ShareSheetTest, SharingWritesTheTextAndShowsThePathUntilDone) {
  int dismissed = 0;
  std::string error;
  ASSERT_TRUE(eng::ShareSheet::share({{base / "cache" / "a.png"}, "Subject", "Line 1 \n Line 2"}, [&] { ++dismissed; },
                                     error))
      << error;
  std::ifstream in(base / "cache" / eng::ShareSheet::kTextFile);
  std::stringstream text;
  text << in.rdbuf();
  // The file holds the subject, a newline and then the text, whose own spaces and line break are
  // kept as given.
  EXPECT_EQ(text.str(), "Subject\nLine 1 \n Line 2");
  eng::GameObject* sheet = eng::find(eng::ShareSheetOverlay::kObjectName);
  ASSERT_NE(sheet, nullptr);
  auto* overlay = sheet->getComponent<eng::ShareSheetOverlay>();
  EXPECT_EQ(overlay->sharedPath, (base / "cache" / "a.png").string());
  overlay->done();
  // A second call on a finished sheet must not report the dismissal again.
  overlay->done();
  EXPECT_EQ(dismissed, 1);
}

TEST_F(ShareSheetTest, AFolderThatCannotBeMadeFailsAndShowsNothing) {
  fs::create_directories(base);
  // A plain file takes the folder's name, so the folder cannot be made. The temporary stream
  // closes at the end of the statement, before share() runs.
  std::ofstream(base / "cache") << "a file where the folder should be";
  std::string error;
  EXPECT_FALSE(eng::ShareSheet::share({{}, "s", "t"}, [] {}, error));
  EXPECT_NE(error.find("cache"), std::string::npos);
  EXPECT_EQ(eng::find(eng::ShareSheetOverlay::kObjectName), nullptr);
}

TEST_F(ShareSheetTest, TheLinkRecorderKeepsOpenedAndRefusedLinks) {
  eng::Application::setOpenUrlRecorder(true);
  struct Case {
    const char* url;
    bool opened;
  };
  // The scheme alone does not decide: a space or a line break in an https address also refuses it,
  // and the last entry merely starts with the letters of a known scheme.
  const Case cases[] = {{"https://example.org/a", true},   {"http://example.org/b", true},
                        {"javascript:alert(1)", false},    {"file:///etc/passwd", false},
                        {"https://example.org/a b", false}, {"https://x.org/\n--help", false},
                        {"HTTPS-not-really://x", false}};
  for (const Case& c : cases) EXPECT_EQ(eng::Application::openUrl(c.url), c.opened) << c.url;
  eng::GameObject* holder = eng::find("openedLinks");
  ASSERT_NE(holder, nullptr);
  auto* links = holder->getComponent<eng::OpenedLinks>();
  EXPECT_EQ(links->opened, (std::vector<std::string>{"https://example.org/a", "http://example.org/b"}));
  EXPECT_EQ(links->refused.size(), 5u);
  // Five refused links came after this one, so a refusal does not replace the last opened address.
  EXPECT_EQ(eng::Application::lastOpenedUrl(), "http://example.org/b");
}

}  // namespace
