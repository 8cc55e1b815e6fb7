// What queries read, how they compare and print, and what set and call
// change in the fixture scene.
#include <sstream>

#include "DriverFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/internal/ScriptQueries.h"

namespace drivertest {
namespace {

// The text after the word expect, and whether it should hold in the untouched scene at frame 0.
struct Expectation {
  const char* condition;
  bool holds;
};
void PrintTo(const Expectation& c, std::ostream* os) { *os << c.condition; }

class Expect : public DriverTest, public ::testing::WithParamInterface<Expectation> {};

TEST_P(Expect, PassesOrFailsWithExitOne) {
  const Result r = play(std::string("expect ") + GetParam().condition);
  // A condition that is false gives 1, while an error gives 2. A case marked false therefore fails
  // if its query cannot be evaluated at all.
  EXPECT_EQ(r.code, GetParam().holds ? 0 : 1) << r.err;
}

// The ratio field is 0.1f, which as a double is slightly more than 0.1, yet it equals 0.1 and is
// not below it. An object without the asked component reads as null, just like a missing object,
// but exists gives false. Scoreboard.score is 7 because the instance marked main wins over the one
// on Gcont. Gauge has no singleton, so the first active instance answers with 0. The camera
// multiplies x and y by 10, so 1 2 3 becomes [10, 20, 3], and an index after the whole query picks
// 20.
INSTANTIATE_TEST_SUITE_P(
    Script, Expect,
    ::testing::Values(
        // numbers: ints and floats meet by value; a float field meets the literal it prints as
        Expectation{"Gcont.Gauge.hits == 0", true}, Expectation{"Gcont.Gauge.hits == 0.0", true},
        Expectation{"Gcont.Gauge.hits != 0", false}, Expectation{"Gcont.Gauge.speed == 1.5", true},
        Expectation{"Gcont.Gauge.speed > 1.4999", true}, Expectation{"Gcont.Gauge.speed < 1.5", false},
        Expectation{"Gcont.Gauge.speed <= 1.5", true}, Expectation{"Gcont.Gauge.speed >= 2", false},
        Expectation{"Gcont.Gauge.ratio == 0.1", true}, Expectation{"Gcont.Gauge.ratio == 0.1000001", false},
        Expectation{"Gcont.Gauge.ratio < 0.1", false},
        // other values compare for equality
        Expectation{"Gcont.Gauge.label == \"a\"", true}, Expectation{"Gcont.Gauge.label != \"b\"", true},
        Expectation{"Gcont.Gauge.label == 1", false}, Expectation{"Gcont.Gauge.flag == false", true},
        Expectation{"Gcont.Gauge.list == [1, 2]", true}, Expectation{"Gcont.Gauge.list == [1.0, 2]", true},
        Expectation{"Gcont.Gauge.list == [1, 2, 3]", false},
        // missing things read as null; null orders as false
        Expectation{"nowhere:exists == false", true}, Expectation{"nowhere:name == null", true},
        Expectation{"nowhere.Gauge.hits == null", true}, Expectation{"nowhere.Gauge.hits > 0", false},
        Expectation{"label.Gauge.hits == null", true}, Expectation{"Gcont:text == null", true},
        Expectation{"store nothing == null", true},
        // paths: dots in names, inactive children, world placement, quoting
        Expectation{"rr_cModeLoader.0.Gauge.hits == 5", true},
        Expectation{"rr_cModeLoader.0:position == [1, 2, 3]", true},
        Expectation{"rr_cModeLoader.0:exists == true", true},
        Expectation{"Canvas/inGaUi/retry:activeSelf == true", true},
        Expectation{"Canvas/inGaUi/retry:activeInHierarchy == false", true},
        Expectation{"parent/child:position == [12, 0, 0]", true},
        Expectation{"parent/child:scale == [1, 1, 1]", true}, Expectation{"Canvas:childCount == 2", true},
        Expectation{"Gcont:components == [\"Transform\", \"Gauge\", \"Scoreboard\"]", true},
        Expectation{"label:text == \"Hello\"", true}, Expectation{"\"Gcont:name\" == \"Gcont\"", true},
        Expectation{"Gcont:layer == 0", true}, Expectation{"Gcont:tag == \"Untagged\"", true},
        // Type.field: the singleton first, else the first active instance
        Expectation{"Scoreboard.score == 7", true}, Expectation{"Gauge.hits == 0", true},
        // counts and clocks
        Expectation{"count coin == 2", true}, Expectation{"tagged coin == 2", true},
        Expectation{"count nothing == 0", true}, Expectation{"screen cam 1 2 3 == [10, 20, 3]", true},
        Expectation{"frame == 0", true}, Expectation{"time == 0", true}, Expectation{"timeScale == 1", true},
        // elements of lists; past the end, or of a missing value, is null
        Expectation{"rr_cModeLoader.0:position[2] == 3", true},
        Expectation{"rr_cModeLoader.0:position[0] == 3", false}, Expectation{"Gcont.Gauge.list[1] == 2", true},
        Expectation{"Gcont.Gauge.list[2] == null", true}, Expectation{"nowhere:position[0] == null", true},
        Expectation{"Gcont:components[2] == \"Scoreboard\"", true},
        Expectation{"screen cam 1 2 3[1] == 20", true},
        // one component's enabled flag; null when the object or the component is missing
        Expectation{"Gcont.Gauge:enabled == true", true}, Expectation{"Gcont.Gauge:enabled == false", false},
        Expectation{"nowhere.Gauge:enabled == null", true}, Expectation{"label.Gauge:enabled == null", true},
        // the animator's state and parameters; null without a controller
        Expectation{"gate.Animator:state == \"shut\"", true}, Expectation{"gate.Animator:param speed == 1.5", true},
        Expectation{"gate.Animator:param open == false", true}, Expectation{"still.Animator:state == null", true},
        Expectation{"still.Animator:param speed == null", true}, Expectation{"label.Animator:state == null", true},
        Expectation{"mixer soundVol == 0", true}));

TEST_F(DriverTest, AnAnimatorQueryFollowsItsTriggerAndState) {
  // Setting the trigger changes the parameter at once, but the state moves only when a frame
  // updates the animator. That transition uses the trigger up, so it reads false again. setFloat
  // needs no frame to be seen.
  const Result r = play(R"(call gate.Animator.setTrigger "open"
expect gate.Animator:param open == true
expect gate.Animator:state == "shut"
frames 1
expect gate.Animator:state == "open"
expect gate.Animator:param open == false
call gate.Animator.setFloat "speed" 0.25
expect gate.Animator:param speed == 0.25)");
  EXPECT_EQ(r.code, 0) << r.err;
}

TEST_F(DriverTest, AMixerQueryReadsTheExposedDecibels) {
  // Set from C++ because the script language can read the mixer but has no command to set it. The
  // value -12.5 is exact as a float and prints without extra digits.
  eng::AudioMixer::main().setFloat("musicVol", -12.5f);
  const Result r = play("print mixer musicVol\nprint mixer master\nexpect mixer musicVol < -12");
  // The main mixer is shared by the whole process, so it is reset before the checks and the level
  // cannot reach later tests.
  eng::AudioMixer::main().reset();
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "{\"query\": \"mixer musicVol\", \"value\": -12.5}\n{\"query\": \"mixer master\", \"value\": 0}\n");
}

// Values walked past the nesting limit, however they were made, are refused
// with a script error instead of exhausting the stack.
TEST(ScriptValues, DeepValuesAreRefusedWhenPrintedOrCompared) {
  nlohmann::json deep = 1;
  // Builds the value from the inside out: 1, then [1], then [[1]], up to 30000 levels, far beyond
  // the limit of 64. No parser is involved, so the refusal must come from the functions under
  // test.
  for (int i = 0; i < 30000; ++i) {
    nlohmann::json outer = nlohmann::json::array();
    // The inner value is moved, since copying it would walk all its levels again in every round.
    outer.push_back(std::move(deep));
    deep = std::move(outer);
  }
  EXPECT_THROW(eng::ScriptQueries::format(deep), eng::ScriptError);
  // Both sides are the same value, so a shortcut could answer without walking it. Equality and
  // inequality must throw all the same.
  EXPECT_THROW(eng::ScriptQueries::compare(deep, eng::CompareOp::Equal, deep), eng::ScriptError);
  EXPECT_THROW(eng::ScriptQueries::compare(deep, eng::CompareOp::NotEqual, deep), eng::ScriptError);
  nlohmann::json atLimit = 1;
  // Copying is harmless at this depth. Together with the throws above, this shows that values at
  // exactly the limit still work.
  for (int i = 0; i < eng::ScriptParser::kMaxNesting; ++i) atLimit = nlohmann::json::array({atLimit});
  // The expected text uses a literal 64, so it has to change together with kMaxNesting.
  EXPECT_EQ(eng::ScriptQueries::format(atLimit), std::string(64, '[') + "1" + std::string(64, ']'));
  EXPECT_TRUE(eng::ScriptQueries::compare(atLimit, eng::CompareOp::Equal, atLimit));
}

TEST_F(DriverTest, PrintWritesOneJsonLinePerQuery) {
  // The query is echoed as written, without its trailing comment, and its quotes are escaped in
  // the JSON. A path with no property prints the object's whole set of properties. For a missing
  // object the same keys appear, all null except exists, which is false.
  const Result r = play(R"(print frame   # the clock
print Gcont.Gauge.ratio
print Gcont.Gauge.label
print Gcont.Gauge.list
print store missing
print "label:text"
print screen cam 1 2 3
print rr_cModeLoader.0
print nowhere
frames 1
print time)");
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream lines(r.out);
  std::string line;
  // Lines are compared as exact text, so key order and spacing count too: keys inside an object
  // are sorted, and lists have no space after the comma. The time after one frame is 1/60 in float
  // precision, hence 0.016666668.
  const char* expected[] = {
      R"({"query": "frame", "value": 0})",
      R"({"query": "Gcont.Gauge.ratio", "value": 0.1})",
      R"({"query": "Gcont.Gauge.label", "value": "a"})",
      R"({"query": "Gcont.Gauge.list", "value": [1,2]})",
      R"({"query": "store missing", "value": null})",
      R"({"query": "\"label:text\"", "value": "Hello"})",
      R"({"query": "screen cam 1 2 3", "value": [10,20,3]})",
      R"({"query": "rr_cModeLoader.0", "value": {"activeInHierarchy":true,"activeSelf":true,"childCount":0,)"
      R"("components":["Transform","Gauge"],"euler":[0,0,0],"exists":true,"layer":0,"name":"rr_cModeLoader.0",)"
      R"("position":[1,2,3],"scale":[1,1,1],"tag":"Untagged"}})",
      R"({"query": "nowhere", "value": {"activeInHierarchy":null,"activeSelf":null,"childCount":null,)"
      R"("components":null,"euler":null,"exists":false,"layer":null,"name":null,"position":null,"scale":null,)"
      R"("tag":null}})",
      R"({"query": "time", "value": 0.016666668})",
  };
  for (const char* want : expected) {
    // Stops at the first missing line, since the comparison below would otherwise read an old or
    // empty one.
    ASSERT_TRUE(std::getline(lines, line)) << "missing " << want;
    EXPECT_EQ(line, want);
  }
  // Nothing may follow the last expected line. Without this check, surplus output would go
  // unnoticed.
  EXPECT_FALSE(std::getline(lines, line)) << "extra output: " << line;
}

// A command to run first, then the lines that must hold after it. Either part may span several
// lines.
struct Change {
  const char* set;
  const char* check;
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.set; }

class Set : public DriverTest, public ::testing::WithParamInterface<Change> {};

TEST_P(Set, ChangesWhatTheQueryReads) {
  // Both parts run in one script, so exit code 0 means that the change was accepted and that each
  // expectation after it held.
  const Result r = play(std::string(GetParam().set) + "\n" + GetParam().check);
  EXPECT_EQ(r.code, 0) << r.err;
}

// Activating the parent makes retry active and lets tagged find it. Once Gcont or its Gauge is
// switched off, Gauge.hits reads 5 from the next active instance. After a rename the object
// answers to its new path. Setting Scoreboard.score reaches the singleton on board and leaves the
// copy on Gcont at 1. With timeScale 0.5, three frames give 3 / 60 * 0.5 = 0.025 s, and the two
// bounds allow for float rounding. With 0 the time stands still while frames go on counting.
INSTANTIATE_TEST_SUITE_P(
    Script, Set,
    ::testing::Values(
        Change{"set Canvas/inGaUi:activeSelf true", "expect Canvas/inGaUi/retry:activeInHierarchy == true\n"
                                                    "expect tagged ui == 1"},
        Change{"set Gcont:activeSelf false", "expect Gauge.hits == 5\nexpect count Gcont == 0"},
        Change{"set Gcont:tag \"boss\"", "expect tagged boss == 1"},
        Change{"set Gcont:layer 3", "expect Gcont:layer == 3"},
        Change{"set Gcont:layer \"marble\"", "expect Gcont:layer == 8"},
        Change{"set Gcont:name \"Hcont\"", "expect count Hcont == 1\nexpect Hcont.Gauge.hits == 0"},
        Change{"set parent/child:position [0, 5, 0]", "expect parent/child:position == [0, 5, 0]"},
        Change{"set parent/child:scale [3, 3, 3]", "expect parent/child:scale == [3, 3, 3]"},
        Change{"set Gcont.Gauge.hits 9", "expect Gcont.Gauge.hits == 9"},
        Change{"set Gcont.Gauge.list [4, 5, 6]", "expect Gcont.Gauge.list == [4, 5, 6]"},
        Change{"set rr_cModeLoader.0.Gauge.speed 0.3", "expect rr_cModeLoader.0.Gauge.speed == 0.3"},
        Change{"set Gauge.label \"first\"", "expect Gcont.Gauge.label == \"first\""},
        Change{"set Scoreboard.score 70", "expect board.Scoreboard.score == 70\nexpect Gcont.Scoreboard.score == 1"},
        // a disabled component is no longer the type's first instance
        Change{"set Gcont.Gauge:enabled false", "expect Gcont.Gauge:enabled == false\nexpect Gauge.hits == 5"},
        Change{"set Gcont.Gauge:enabled false\nset Gcont.Gauge:enabled true", "expect Gauge.hits == 0"},
        Change{"set timeScale 0.5", "expect timeScale == 0.5\nframes 3\nexpect time > 0.0249\nexpect time < 0.0251"},
        Change{"set timeScale 0", "frames 3\nexpect time == 0\nexpect frame == 3"}));

TEST_F(DriverTest, SetPositionAndEulerAreWorldAndScaleIsLocal) {
  // The order matters: the child's position is set while the parent still has its first scale.
  // Rescaling the parent afterwards moves the child in the world but leaves its local position
  // alone.
  const Result r = play("set parent/child:position [0, 5, 0]\nset parent/child:euler [0, 90, 0]\n"
                        "set parent:scale [4, 4, 4]");
  ASSERT_EQ(r.code, 0) << r.err;
  const eng::Transform& child = object("parent/child")->transform();
  // The parent stands at x = 10 with scale 2, so world (0, 5, 0) becomes local ((0 - 10) / 2, 5 /
  // 2, 0) = (-5, 2.5, 0). Had the position been stored as local, it would read (0, 5, 0).
  EXPECT_EQ(child.localPosition(), eng::Vec3(-5, 2.5f, 0));
  // Only the angle gets a tolerance. The position and scale values are exact as floats and must
  // match fully.
  EXPECT_NEAR(child.eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(object("parent")->transform().localScale(), eng::Vec3(4, 4, 4));
}

// A call, and the lines that must hold once it has been made. A check may play frames itself,
// which the routine case needs.
struct CallCase {
  const char* call;
  const char* check;
};
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.call; }

class Call : public DriverTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(Call, InvokesTheBoundMethod) {
  // The methods return nothing to the script, so their effect is read back through the fields they
  // change.
  const Result r = play(std::string(GetParam().call) + "\n" + GetParam().check);
  EXPECT_EQ(r.code, 0) << r.err;
}

// countUp waits before its first increment, so hits is still 0 right after the call and 1 after
// one frame. Five more frames bring it only to 3, where its loop ends. A Type.method call picks
// its target like Type.field does, here the Gauge on Gcont. An inactive object such as retry may
// be passed as an argument. In boost the amount goes to the Gauge that was passed, 5 + 2 = 7,
// while the caller's own stays at 0.
INSTANTIATE_TEST_SUITE_P(
    Script, Call,
    ::testing::Values(CallCase{"call Gcont.Gauge.add 4", "expect Gcont.Gauge.hits == 4"},
                      CallCase{"call Gauge.add 2", "expect Gcont.Gauge.hits == 2"},
                      CallCase{"call rr_cModeLoader.0.Gauge.rename \"x\" 7",
                               "expect rr_cModeLoader.0.Gauge.label == \"x7\""},
                      // a routine runs to its first wait, then steps once per frame
                      CallCase{"call Gcont.Gauge.countUp 3", "expect Gcont.Gauge.hits == 0\nframes 1\n"
                                                             "expect Gcont.Gauge.hits == 1\nframes 5\n"
                                                             "expect Gcont.Gauge.hits == 3"},
                      // @PATH passes the object, or its component of the parameter's type
                      CallCase{"call Gcont.Gauge.aim @Canvas/title/startBt", "expect Gcont.Gauge.label == \"startBt\""},
                      CallCase{"call Gcont.Gauge.aim @Canvas/inGaUi/retry", "expect Gcont.Gauge.label == \"retry\""},
                      CallCase{"call Gcont.Gauge.boost @rr_cModeLoader.0 2",
                               "expect rr_cModeLoader.0.Gauge.hits == 7\nexpect Gcont.Gauge.hits == 0"}));

// A line that parses but cannot be carried out, and the start of its message as it follows the
// line number.
struct Failure {
  const char* line;
  const char* message;
};
void PrintTo(const Failure& c, std::ostream* os) { *os << c.line; }

class RunTimeError : public DriverTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(RunTimeError, StopsTheScriptWithExitTwoAndTheLine) {
  // play fails the test if a script does not parse, so each line here must get past the parser.
  // The frame in front makes the failing line the second and shows that the run had begun.
  const Result r = play(std::string("frames 1\n") + GetParam().line + "\nstore.set after int 1");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(std::string("script:2: ") + GetParam().message), std::string::npos) << r.err;
  EXPECT_FALSE(eng::playerPrefs().lookup("after")) << "nothing after the error runs";
}

// Reading a field of a missing object gives null, but setting, calling, projecting or spawning on
// one is an error. Unknown component types, fields and parameters are errors even when only read,
// so a typo cannot pass as null. Ordering a label against 1 fails only here, because the field's
// type is not known until it is read. In quotes, "@label" is taken as a path that includes the @,
// so no object matches. A routine cannot start on an inactive object, although such an object may
// be passed to a method.
INSTANTIATE_TEST_SUITE_P(
    Script, RunTimeError,
    ::testing::Values(
        Failure{"set nowhere:activeSelf true", "no object at 'nowhere'"},
        Failure{"set Gcont.Gauge.hits \"many\"", "cannot set Gauge.hits to \"many\": expected a whole number"},
        Failure{"set Gcont.Gauge.nope 1", "Gauge has no field 'nope'"},
        Failure{"set Gcont.Nope.x 1", "unknown component type 'Nope'"},
        Failure{"set label.Gauge.hits 1", "'label' has no Gauge"},
        Failure{"set Gcont:layer \"nolayer\"", "no layer named \"nolayer\""},
        Failure{"set Nope.x 1", "unknown component type 'Nope'"},
        Failure{"set Quitter.nope 1", "Quitter has no field 'nope'"},
        Failure{"call Gcont.Gauge.nope", "Gauge has no method 'nope'"},
        Failure{"call Gcont.Gauge.add", "call Gcont.Gauge.add: 'add' takes 1 argument(s), got 0"},
        Failure{"call Gcont.Gauge.add \"x\"", "call Gcont.Gauge.add: expected a whole number"},
        Failure{"call nowhere.Gauge.add 1", "no object at 'nowhere'"},
        Failure{"call Canvas/inGaUi/retry.Gauge.countUp 1", "cannot start Gauge.countUp: 'retry' is inactive"},
        Failure{"print Gcont.Gauge.nope", "Gauge has no field 'nope'"},
        Failure{"print Gcont.Nope.x", "unknown component type 'Nope'"},
        Failure{"expect Gcont.Gauge.label > 1", "cannot order \"a\" against 1"},
        Failure{"print screen Gcont 0 0 0", "'Gcont' has no camera"},
        Failure{"print screen nowhere 0 0 0", "no object at 'nowhere'"},
        Failure{"until Gcont.Gauge.nope == 1", "Gauge has no field 'nope'"},
        Failure{"print Gcont.Gauge.hits[0]", "'Gcont.Gauge.hits[0]' takes element [0] of a list, but the value is a number"},
        Failure{"print Gcont[0]", "'Gcont[0]' takes element [0] of a list, but the value is an object"},
        Failure{"print Gcont.Nope:enabled", "unknown component type 'Nope'"},
        Failure{"set label.Gauge:enabled false", "'label' has no Gauge"},
        Failure{"print gate.Animator:param nope", "the animator of 'gate' has no parameter 'nope'"},
        Failure{"print mixer bass", "the audio mixer exposes no parameter 'bass'"},
        Failure{"call Gcont.Gauge.aim @nowhere", "no object at 'nowhere'"},
        Failure{"call Gcont.Gauge.aim \"@label\"", "call Gcont.Gauge.aim: no object at path '@label'"},
        Failure{"call Gcont.Gauge.boost @label 1", "call Gcont.Gauge.boost: object 'label' has no component of the wanted type"},
        Failure{"spawn opal 0 0 0", "no template named 'opal'"},
        Failure{"spawn gem 0 0 0 nowhere", "no object at 'nowhere'"}));

}  // namespace
}  // namespace drivertest
