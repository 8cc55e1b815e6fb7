// What queries read, how they compare and print, and what set and call
// change in the fixture scene.
#include <sstream>

#include "DriverFixture.h"

namespace drivertest {
namespace {

struct Expectation {
  const char* condition;
  bool holds;
};
void PrintTo(const Expectation& c, std::ostream* os) { *os << c.condition; }

class Expect : public DriverTest, public ::testing::WithParamInterface<Expectation> {};

TEST_P(Expect, PassesOrFailsWithExitOne) {
  const Result r = play(std::string("expect ") + GetParam().condition);
  EXPECT_EQ(r.code, GetParam().holds ? 0 : 1) << r.err;
}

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
        Expectation{"frame == 0", true}, Expectation{"time == 0", true}, Expectation{"timeScale == 1", true}));

TEST_F(DriverTest, PrintWritesOneJsonLinePerQuery) {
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
    ASSERT_TRUE(std::getline(lines, line)) << "missing " << want;
    EXPECT_EQ(line, want);
  }
  EXPECT_FALSE(std::getline(lines, line)) << "extra output: " << line;
}

struct Change {
  const char* set;
  const char* check;
};
void PrintTo(const Change& c, std::ostream* os) { *os << c.set; }

class Set : public DriverTest, public ::testing::WithParamInterface<Change> {};

TEST_P(Set, ChangesWhatTheQueryReads) {
  const Result r = play(std::string(GetParam().set) + "\n" + GetParam().check);
  EXPECT_EQ(r.code, 0) << r.err;
}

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
        Change{"set Scoreboard.score 70", "expect board.Scoreboard.score == 70\nexpect Gcont.Scoreboard.score == 1"}));

TEST_F(DriverTest, SetPositionAndEulerAreWorldAndScaleIsLocal) {
  const Result r = play("set parent/child:position [0, 5, 0]\nset parent/child:euler [0, 90, 0]\n"
                        "set parent:scale [4, 4, 4]");
  ASSERT_EQ(r.code, 0) << r.err;
  const eng::Transform& child = object("parent/child")->transform();
  EXPECT_EQ(child.localPosition(), eng::Vec3(-5, 2.5f, 0));
  EXPECT_NEAR(child.eulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(object("parent")->transform().localScale(), eng::Vec3(4, 4, 4));
}

struct CallCase {
  const char* call;
  const char* check;
};
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.call; }

class Call : public DriverTest, public ::testing::WithParamInterface<CallCase> {};

TEST_P(Call, InvokesTheBoundMethod) {
  const Result r = play(std::string(GetParam().call) + "\n" + GetParam().check);
  EXPECT_EQ(r.code, 0) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Script, Call,
    ::testing::Values(CallCase{"call Gcont.Gauge.add 4", "expect Gcont.Gauge.hits == 4"},
                      CallCase{"call Gauge.add 2", "expect Gcont.Gauge.hits == 2"},
                      CallCase{"call rr_cModeLoader.0.Gauge.rename \"x\" 7",
                               "expect rr_cModeLoader.0.Gauge.label == \"x7\""},
                      // a routine runs to its first wait, then steps once per frame
                      CallCase{"call Gcont.Gauge.countUp 3", "expect Gcont.Gauge.hits == 0\nframes 1\n"
                                                             "expect Gcont.Gauge.hits == 1\nframes 5\n"
                                                             "expect Gcont.Gauge.hits == 3"}));

struct Failure {
  const char* line;
  const char* message;
};
void PrintTo(const Failure& c, std::ostream* os) { *os << c.line; }

class RunTimeError : public DriverTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(RunTimeError, StopsTheScriptWithExitTwoAndTheLine) {
  const Result r = play(std::string("frames 1\n") + GetParam().line + "\nstore.set after int 1");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find(std::string("script:2: ") + GetParam().message), std::string::npos) << r.err;
  EXPECT_FALSE(eng::playerPrefs().lookup("after")) << "nothing after the error runs";
}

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
        Failure{"until Gcont.Gauge.nope == 1", "Gauge has no field 'nope'"}));

}  // namespace
}  // namespace drivertest
