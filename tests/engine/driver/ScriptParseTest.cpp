#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DriverFixture.h"
#include "engine/platform/internal/ScriptParser.h"

namespace drivertest {
namespace {

// One line of every command and query form, in an order that also runs.
constexpr const char* kEveryCommand = R"(# every command and query form
frames 2
seconds 0.25
until frame >= 3 max 2
until Gcont.Gauge.hits == 0
click Canvas/title/startBt
press 10 20
move 11.5 21
release 12 22
drag 0 0 100 100
drag 0 0 100 100 5
touch2 10 10 90 90
touch2 end
wheel -1.5
key Escape
keydown Left
keyup Left
pause
resume
store.set best int 3
store.set volume float 0.5
store.set name string "Ann"   # trailing comment
print store best
store.deleteAll
set Canvas/inGaUi:activeSelf true
set Gcont:tag "boss"
set Gcont:layer "marble"
set Gcont:layer 8
set Gcont:name "Gcont"
set Gcont:position [0, 1, 2]
set Gcont:euler [0, 90, 0]
set Gcont:scale [1, 1, 1]
set Gcont.Gauge.list [1, 2, 3]
set Gauge.label "x"
call Gcont.Gauge.add 1
call Gauge.rename "a" 2
call rr_cModeLoader.0.Gauge.countUp 2
print Gcont
print Gcont:text
print Gcont.Gauge.hits
print Gauge.hits
print count coin
print tagged coin
print screen cam 1 2 3
print frame
print time
print realtime
print timeScale
print "Canvas/title/startBt"
expect frame >= 0
expect Gcont:name != null
seed 42
)";

TEST(ScriptParse, EveryCommandParsesAndOnlyScreenshotsAskForADisplay) {
  std::string error;
  auto plain = eng::ScriptDriver::fromText(kEveryCommand, "all", error);
  ASSERT_NE(plain, nullptr) << error;
  EXPECT_FALSE(plain->takesScreenshots());
  const std::string withShot = std::string(kEveryCommand) + "screenshot \"shots/a b.png\"\nquit\n";
  auto shots = eng::ScriptDriver::fromText(withShot, "all", error);
  ASSERT_NE(shots, nullptr) << error;
  EXPECT_TRUE(shots->takesScreenshots());
}

TEST_F(DriverTest, EveryCommandRunsToTheEnd) {
  const Result r = play(kEveryCommand);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_NE(r.out.find(R"({"query": "store best", "value": 3})"), std::string::npos) << r.out;
}

struct BadLine {
  const char* line;
  const char* message;
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }

class MalformedLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedLine, IsRejectedWithItsLineNumber) {
  const std::string script = std::string("# header\nframes 1\n") + GetParam().line + "\nframes 1\n";
  std::string error;
  EXPECT_EQ(eng::ScriptDriver::fromText(script, "bad", error), nullptr);
  EXPECT_EQ(error.rfind("script:3: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << "only the bad line is reported: " << error;
}

INSTANTIATE_TEST_SUITE_P(
    ScriptParse, MalformedLine,
    ::testing::Values(
        BadLine{"bogus 1", "unknown command 'bogus'"},
        BadLine{"\"frames\" 3", "unknown command '\"frames\"'"},
        BadLine{"frames", "frames needs a number of frames"},
        BadLine{"frames -1", "frames must be a whole number of at least 0"},
        BadLine{"frames 1.5", "frames must be a whole number of at least 0"},
        BadLine{"frames 1 2", "unexpected '2' after frames"},
        BadLine{"seconds x", "'x' is not a value"},
        BadLine{"seconds -1", "seconds must be between 0 and 1e7"},
        BadLine{"until frame >= 5 max", "until needs seconds after max"},
        BadLine{"until frame >= 5 maxi 3", "unexpected 'maxi' after the condition"},
        BadLine{"until frame >= 5 max 0", "max must be more than 0 seconds"},
        BadLine{"expect frame", "expect needs a comparison"},
        BadLine{"expect frame =~ 3", "'=~' is not a comparison"},
        BadLine{"expect frame ==", "expect needs a value to compare with"},
        BadLine{"expect frame == hello", "'hello' is not a value"},
        BadLine{"expect Gcont.Gauge.label < \"b\"", "ordering compares numbers only"},
        BadLine{"expect x:colour == 1", "unknown property ':colour'"},
        BadLine{"expect :text == 1", "missing path before ':text'"},
        BadLine{"expect a..b == 1", "missing component name in 'a..b'"},
        BadLine{"print \"unterminated", "unterminated string"},
        BadLine{"print [1, 2", "unclosed list"},
        BadLine{"print a\"b\"", "stray quote"},
        BadLine{"print \"a\"b", "missing space after \"a\""},
        BadLine{"press 1", "press needs Y"},
        BadLine{"press 1e400 0", "'1e400' is not a value"},
        BadLine{"drag 0 0 1 1 0", "drag needs at least 1 frame"},
        BadLine{"touch2 1 2 3", "touch2 needs Y1"},
        BadLine{"key Enter", "unknown key 'Enter'"},
        BadLine{"store.set k int 1.5", "int takes a whole number"},
        BadLine{"store.set k int 3000000000", "int takes a whole number in the int range"},
        BadLine{"store.set k float \"x\"", "float takes a number"},
        BadLine{"store.set k string 3", "string takes a \"quoted string\""},
        BadLine{"store.set k double 3", "store type must be int, float or string"},
        BadLine{"set frame 3", "set needs PATH:PROP, PATH.Component.field or Type.field"},
        BadLine{"set Gcont:childCount 3", ":childCount cannot be set"},
        BadLine{"set Gcont:activeSelf 1", ":activeSelf takes true or false"},
        BadLine{"set Gcont:position [1, 2]", ":position takes [x, y, z]"},
        BadLine{"set Gcont:layer 32", ":layer takes 0..31 or a layer name"},
        BadLine{"call Gcont", "call needs PATH.Component.method or Type.method"},
        BadLine{"call Gcont.Gauge.add [1", "unclosed list"},
        BadLine{"screenshot \"\"", "screenshot needs a file name"},
        BadLine{"seed -3", "seed must be a whole number"},
        BadLine{"quit now", "unexpected 'now' after quit"}));

TEST(ScriptParse, EveryBadLineIsListedAndNothingIsReturnedToRun) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "glintrun_driver_bad.txt";
  std::ofstream(file) << "store.set ran int 1\nbogus\n\nframes x\n";
  std::string error;
  EXPECT_EQ(eng::ScriptDriver::load(file.string(), error), nullptr);
  EXPECT_EQ(error,
            "script:2: unknown command 'bogus'\n"
            "script:4: 'x' is not a value: write numbers, \"strings\", true, false, null or [lists]");
  std::filesystem::remove(file);
}

TEST(ScriptParse, AnUnreadableFileIsAnError) {
  std::string error;
  EXPECT_EQ(eng::ScriptDriver::load("/nonexistent/dir/script.txt", error), nullptr);
  EXPECT_NE(error.find("cannot read script '/nonexistent/dir/script.txt'"), std::string::npos) << error;
}

TEST(ScriptParse, SecondsBecomeWholeFramesRoundedUp) {
  const std::pair<double, int64_t> cases[] = {{0.5, 30}, {0.1, 6}, {1.0 / 60.0, 1}, {0.001, 1},
                                              {0, 0},    {2.5, 150}, {0.7, 42}};
  for (const auto& [seconds, frames] : cases) EXPECT_EQ(eng::ScriptParser::framesFor(seconds), frames) << seconds;
}

}  // namespace
}  // namespace drivertest
