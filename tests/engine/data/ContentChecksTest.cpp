/*
 * Checks that broken content is reported with the file, the place and the problem. Each test sets
 * up files or folders in a temporary folder, runs checks through failureOf(), and inspects the
 * DataError that comes back; no error means that the content passed. Layouts are XML with a
 * required root element, templates and scenes are JSON, and an asset folder must contain scenes/.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/LoadContext.h"
#include "engine/data/ContentChecks.h"
#include "tests/engine/data/TempFolder.h"

namespace {

namespace fs = std::filesystem;

class ContentChecks : public ::testing::Test {
protected:
  testutil::TempFolder dir;
  fs::path write(const std::string& name, const std::string& text) {
    const fs::path p = dir.path() / name;
    fs::create_directories(p.parent_path());
    // Binary mode keeps the newlines as written, so the text on disk is the same on platforms that
    // would translate them.
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }
};

// The DataError a check throws, or nullopt when it passes.
template <class Check> std::optional<eng::DataError> failureOf(Check check) {
  // Catches just DataError; an exception of another kind passes through and fails the test.
  try {
    check();
  } catch (const eng::DataError& e) {
    return e;
  }
  return std::nullopt;
}

TEST_F(ContentChecks, ABrokenLayoutIsNamedWithThePlaceAndTheProblem) {
  struct Case {
    const char* text;
    const char* where;
    const char* problem;
  };
  // In the case with a column, the position is that of the name in the mismatched closing tag: the
  // opening root tag takes columns 1 to 12, the s0-0 tag 13 to 18, and the two characters that
  // begin the closing tag 19 and 20, which puts the name at 21.
  const Case cases[] = {
      {"", "", "empty"},
      {"\n  \n", "", "empty"},
      {"<objectPosi><s0-0></objectPosi>", "line 1, column 21", "not well-formed XML"},
      {"<?xml version=\"1.0\"?>\n<!-- only a comment -->\n", "", "not well-formed XML"},
      {"<stages/>", "<stages>", "root element must be <objectPosi>"},
  };
  for (const Case& c : cases) {
    const fs::path file = write("layout.xml", c.text);
    const auto e = failureOf([&] { eng::checkLayoutFile(file); });
    ASSERT_TRUE(e) << c.text;
    EXPECT_EQ(e->file(), file.string());
    // An empty where in the table means that the place is left unchecked, not that it has to be
    // empty.
    if (*c.where) {
      EXPECT_EQ(e->where(), c.where) << c.text;
    }
    EXPECT_NE(e->problem().find(c.problem), std::string::npos) << e->what();
  }
  EXPECT_FALSE(failureOf([&] { eng::checkLayoutFile(write("good.xml", "<objectPosi><s0-0/></objectPosi>")); }));
}

TEST_F(ContentChecks, ALayoutThatIsNotAReadableFileIsNamed) {
  // The folder has a layout's extension and does exist, so a mere existence test would take it for
  // a file.
  fs::create_directories(dir.path() / "folder.xml");
  const fs::path locked = write("locked.xml", "<objectPosi/>");
  fs::permissions(locked, fs::perms::none);
  struct Case {
    fs::path file;
    const char* problem;
  };
  std::vector<Case> cases = {{dir.path() / "missing.xml", "does not exist"}, {dir.path() / "folder.xml", "folder"}};
  // Permissions do not hold back root; only then is the locked file readable.
  if (!std::ifstream(locked)) cases.push_back({locked, "cannot be read"});
  for (const Case& c : cases) {
    const auto e = failureOf([&] { eng::checkLayoutFile(c.file); });
    ASSERT_TRUE(e) << c.file;
    EXPECT_EQ(e->file(), c.file.string());
    EXPECT_NE(e->problem().find(c.problem), std::string::npos) << e->what();
  }
}

TEST_F(ContentChecks, ATemplateOrSceneThatDoesNotParseIsNamed) {
  write("templates/pin.json", R"({"name": "pin", "components": []})");
  // Run once while the folder holds good JSON alone, so that the later failure must come from the
  // files added after it.
  EXPECT_FALSE(failureOf([&] { eng::checkJsonFolder(dir.path() / "templates"); }));
  const fs::path broken = write("templates/target.json", "{\"name\": \"target\",\n  \"components\": [}\n");
  // This is not valid JSON either, but its extension keeps it out of the check; the error has to
  // name target.json.
  write("templates/notes.txt", "not a template, not checked {");
  const auto e = failureOf([&] { eng::checkJsonFolder(dir.path() / "templates"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->file(), broken.string());
  EXPECT_NE(e->problem().find("line 2"), std::string::npos) << e->what();

  const auto missing = failureOf([&] { eng::checkJsonFile(dir.path() / "scenes/game.json"); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->file(), (dir.path() / "scenes/game.json").string());
  EXPECT_NE(missing->problem().find("does not exist"), std::string::npos) << missing->what();
}

TEST_F(ContentChecks, AnAssetFolderWithoutScenesIsNamed) {
  const auto e = failureOf([&] { eng::checkAssetFolder(dir.path() / "nowhere"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->file(), (dir.path() / "nowhere").string());
  // An empty scenes folder is enough: the check asks for the folder, not for a scene inside it.
  fs::create_directories(dir.path() / "assets/scenes");
  EXPECT_FALSE(failureOf([&] { eng::checkAssetFolder(dir.path() / "assets"); }));
}

}  // namespace
