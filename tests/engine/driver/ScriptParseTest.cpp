/*
 * Checks how script text becomes commands, and that a script with any bad line is refused as a
 * whole before it can run. One long script is parsed on its own and then played over the fixture
 * scene, so its line order matters. The other tests call the driver or the parser directly and
 * need neither host nor scene. They pass an error string, which comes back as "script:N: message"
 * lines while the result stays empty. Nesting depth and the conversion of seconds to frames are
 * tested at their edges.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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
let hits Gcont.Gauge.hits
expect Gcont.Gauge.hits >= var hits
until Gcont.Gauge.hits == var hits
print var hits
print rr_cModeLoader.0:position[2]
print Gcont.Gauge.list[0]
print screen cam 1 2 3[1]
print Gcont.Gauge:enabled
set Gcont.Gauge:enabled true
print gate.Animator:state
print gate.Animator:param speed
print mixer master
spawn gem 0 1 2
spawn gem 0 1 2 parent
set timeScale 1
call Gcont.Gauge.aim @label
call Gcont.Gauge.boost @rr_cModeLoader.0 1
)";

// The driver can tell before a run whether a script needs a display, so a host may be set up to
// match. Only parsing happens here: no frame is played and no picture is written.
TEST(ScriptParse, EveryCommandParsesAndOnlyScreenshotsAskForADisplay) {
  std::string error;
  auto plain = eng::ScriptDriver::fromText(kEveryCommand, "all", error);
  ASSERT_NE(plain, nullptr) << error;
  EXPECT_FALSE(plain->takesScreenshots());
  // The base text ends with a newline, so the screenshot starts a line of its own. Its quoted name
  // has a space in it and must still count as one word.
  const std::string withShot = std::string(kEveryCommand) + "screenshot \"shots/a b.png\"\nquit\n";
  auto shots = eng::ScriptDriver::fromText(withShot, "all", error);
  ASSERT_NE(shots, nullptr) << error;
  EXPECT_TRUE(shots->takesScreenshots());
}

TEST_F(DriverTest, EveryCommandRunsToTheEnd) {
  // The order is part of the test. The let comes before the lines that use var hits, and setting
  // the name to "Gcont" again keeps later paths valid.
  const Result r = play(kEveryCommand);
  EXPECT_EQ(r.code, 0) << r.err;
  // The value printed is 3 because the print stands between the store.set and store.deleteAll.
  // After the deletion the same query would read null.
  EXPECT_NE(r.out.find(R"({"query": "store best", "value": 3})"), std::string::npos) << r.out;
}

// One line that must not parse and a piece of the message it must give. The piece may be shorter
// than the whole message, since it is only searched for.
struct BadLine {
  const char* line;
  const char* message;
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.line; }

// Parsing needs no scene, so this suite does not derive from DriverTest and skips its setup.
class MalformedLine : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedLine, IsRejectedWithItsLineNumber) {
  // The comment and the valid command in front put the bad line third, so comment lines must be
  // counted too. The valid line behind it shows that one error does not spoil what follows.
  const std::string script = std::string("# header\nframes 1\n") + GetParam().line + "\nframes 1\n";
  std::string error;
  EXPECT_EQ(eng::ScriptDriver::fromText(script, "bad", error), nullptr);
  // Searching backwards from position 0 can only match at the start, so this tests for a prefix.
  EXPECT_EQ(error.rfind("script:3: ", 0), 0u) << error;
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
  // Errors are joined by newlines, so a message without one holds exactly one error.
  EXPECT_EQ(error.find('\n'), std::string::npos) << "only the bad line is reported: " << error;
}

// These faults can be seen without a scene: wrong words, missing or extra arguments, wrong literal
// types and values out of range. Several sit just past an edge: 1e400 is beyond a double,
// 3000000000 is above the largest 32-bit int, 2147483647, and layer 32 is one over 31. An element
// index of 1234567890 would fit such an int and is refused all the same. Objects, component types
// and fields that do not exist are not rejected here. They show only when the line runs.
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
        BadLine{"set frame 3", "set needs PATH:PROP, PATH.Component.field, Type.field, PATH.Component:enabled or "
                               "timeScale"},
        BadLine{"set Gcont:childCount 3", ":childCount cannot be set"},
        BadLine{"set Gcont:activeSelf 1", ":activeSelf takes true or false"},
        BadLine{"set Gcont:position [1, 2]", ":position takes [x, y, z]"},
        BadLine{"set Gcont:layer 32", ":layer takes 0..31 or a layer name"},
        BadLine{"call Gcont", "call needs PATH.Component.method or Type.method"},
        BadLine{"call Gcont.Gauge.add [1", "unclosed list"},
        BadLine{"screenshot \"\"", "screenshot needs a file name"},
        BadLine{"seed -3", "seed must be a whole number"},
        BadLine{"quit now", "unexpected 'now' after quit"},
        // elements, component properties, the mixer and saved values
        BadLine{"print Gcont.Gauge.list[x]", "an element is written QUERY[0], QUERY[1]"},
        BadLine{"print Gcont.Gauge.list[]", "an element is written QUERY[0], QUERY[1]"},
        BadLine{"print Gcont.Gauge.list[-1]", "an element is written QUERY[0], QUERY[1]"},
        BadLine{"print Gcont.Gauge.list[1234567890]", "element index in 'Gcont.Gauge.list[1234567890]' is too large"},
        BadLine{"print store[0] best", "write the element index after the whole query, not after 'store'"},
        BadLine{"print Gcont:enabled", ":enabled is read as PATH.Component:enabled"},
        BadLine{"print .Gauge:enabled", ":enabled is read as PATH.Component:enabled"},
        BadLine{"print gate.Gauge:state", ":state reads an animator: write PATH.Animator:state"},
        BadLine{"print gate:param speed", ":param is read as PATH.Animator:param"},
        BadLine{"print gate.Animator:param", "print needs a parameter name"},
        BadLine{"print mixer", "print needs a mixer parameter"},
        BadLine{"print var nope", "no 'let nope' before this line"},
        BadLine{"expect frame == var later", "no 'let later' before this line"},
        BadLine{"let 1x frame", "let name must be letters, digits and '_', got 1x"},
        BadLine{"let a.b frame", "let name must be letters, digits and '_', got a.b"},
        BadLine{"let x", "let needs a query"},
        BadLine{"spawn", "spawn needs a template name"},
        BadLine{"spawn gem 1 2", "spawn needs Z"},
        BadLine{"spawn gem 1 two 3", "'two' is not a value"},
        BadLine{"spawn gem 1 2 3 basic extra", "unexpected 'extra' after spawn"},
        BadLine{"set timeScale -1", "timeScale takes a number of at least 0, got -1"},
        BadLine{"set timeScale \"fast\"", "timeScale takes a number of at least 0"},
        BadLine{"set Gcont.Gauge:enabled 1", ":enabled takes true or false, got 1"},
        BadLine{"set Gcont.Gauge.list[0] 3", "set takes the whole value: 'Gcont.Gauge.list[0]' is one element of it"},
        BadLine{"set gate.Animator:state \"open\"", "set needs PATH:PROP"},
        BadLine{"set mixer master 0", "set needs PATH:PROP"},
        BadLine{"call Gcont.Gauge.aim @", "'@' needs an object path"}));

TEST(ScriptParse, AVarIsKnownOnlyFromItsLetOn) {
  std::string error;
  EXPECT_EQ(eng::ScriptDriver::fromText("print var h\nlet h frame\nprint var h\nlet h time\n", "t", error), nullptr);
  EXPECT_EQ(error, "script:1: no 'let h' before this line");
}

// Puts depth copies of the opening and closing text around inner: "[", "1", "]" and 2 give [[1]].
// With the object opening {"a": it gives {"a":{"a":1}}. It loops instead of recursing, so large
// depths cost the test no stack, and depth 0 returns inner alone.
std::string nested(const std::string& open, const std::string& inner, const std::string& close, int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += open;
  s += inner;
  for (int i = 0; i < depth; ++i) s += close;
  return s;
}

// Every command that reads a value refuses one nested past the limit, at
// parse time, however deep it goes.
TEST(ScriptParse, ValuesNestedPastTheLimitAreRejected) {
  // Each entry ends just where its value starts, so the nested text can be appended directly. They
  // cover assignment, both kinds of condition, call arguments, the store and a printed literal.
  const char* commands[] = {"set Gcont.tsn ", "expect Gcont.tsn == ", "until Gcont.tsn != ", "call Gcont.Gauge.add ",
                            "store.set k string ", "print "};
  const int limit = eng::ScriptParser::kMaxNesting;
  // The limit itself must pass and one more must fail, which pins the edge. A depth of 30000 shows
  // that the parser gives up early instead of following the nesting all the way down.
  const std::pair<int, bool> depths[] = {{limit, true}, {limit + 1, false}, {30000, false}};
  for (const char* command : commands) {
    for (const auto& [depth, accepted] : depths) {
      // Lists and objects are both tried, since either can carry the nesting.
      for (const auto& [open, close] : {std::pair{"[", "]"}, std::pair{"{\"a\":", "}"}}) {
        SCOPED_TRACE(std::string(command) + open + " x" + std::to_string(depth));
        std::string error;
        const std::string script = "frames 1\n" + std::string(command) + nested(open, "1", close, depth) + "\n";
        const auto parsed = eng::ScriptParser::parse(script, error);
        // The result itself is not checked for accepted depths. store.set with type string, for
        // one, refuses a list at any depth because it wants a quoted string.
        if (accepted) {
          // At the limit only the command's own checks may object.
          EXPECT_EQ(error.find("nested"), std::string::npos) << error;
        } else {
          EXPECT_FALSE(parsed);
          // The exact text shows that the fault is reported once and on the right line. The 64 is
          // written out here, so a change of kMaxNesting has to be made in this string too.
          EXPECT_EQ(error, "script:2: value nested deeper than 64 levels");
        }
      }
    }
  }
}

TEST(ScriptParse, EveryBadLineIsListedAndNothingIsReturnedToRun) {
  const auto file = std::filesystem::path(::testing::TempDir()) / "glintrun_driver_bad.txt";
  std::ofstream(file) << "store.set ran int 1\nbogus\n\nframes x\n";
  std::string error;
  // The valid first line is not run either: with no driver returned, its store.set has nothing to
  // execute it.
  EXPECT_EQ(eng::ScriptDriver::load(file.string(), error), nullptr);
  EXPECT_EQ(error,
            "script:2: unknown command 'bogus'\n"
            "script:4: 'x' is not a value: write numbers, \"strings\", true, false, null or [lists]");
  std::filesystem::remove(file);
}

TEST(ScriptParse, AnUnreadableFileIsAnError) {
  // A file that cannot be read is reported the same way as a bad script: a null result and a
  // message, here with the path in it.
  std::string error;
  EXPECT_EQ(eng::ScriptDriver::load("/nonexistent/dir/script.txt", error), nullptr);
  EXPECT_NE(error.find("cannot read script '/nonexistent/dir/script.txt'"), std::string::npos) << error;
}

TEST(ScriptParse, SecondsBecomeWholeFramesRoundedUp) {
  // At 60 frames a second, 0.001 s is 0.06 of a frame and still costs a whole one, while 0 costs
  // none. Neither 0.1 nor 0.7 is exact in binary, and yet they must give 6 and 42, not one frame
  // more through rounding up.
  const std::pair<double, int64_t> cases[] = {{0.5, 30}, {0.1, 6}, {1.0 / 60.0, 1}, {0.001, 1},
                                              {0, 0},    {2.5, 150}, {0.7, 42}};
  for (const auto& [seconds, frames] : cases) EXPECT_EQ(eng::ScriptParser::framesFor(seconds), frames) << seconds;
}

}  // namespace
}  // namespace drivertest
