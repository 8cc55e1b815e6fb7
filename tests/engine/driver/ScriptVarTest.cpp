// `let` keeps a value read now; `var` reads it back, alone or as the value a
// later reading is compared with.
#include "DriverFixture.h"

namespace drivertest {
namespace {

// The gauge starts at 0 and `add 3` lifts it to 3, yet `start` stays 0 until a second `let` of the
// same name replaces it. The saved position still reads 3 at index 2 after the object moves to 9,
// so a saved array is no view of the live one.
TEST_F(DriverTest, ALetKeepsTheValueOfItsMomentForLaterComparisons) {
  const Result r = play(R"(let start Gcont.Gauge.hits
call Gcont.Gauge.add 3
expect var start == 0
expect Gcont.Gauge.hits > var start
expect Gcont.Gauge.hits != var start
let start Gcont.Gauge.hits
expect var start == 3
let place rr_cModeLoader.0:position
set rr_cModeLoader.0:position [0, 0, 9]
expect var place[2] == 3
expect rr_cModeLoader.0:position[2] > var place[2]
print var place)");
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "{\"query\": \"var place\", \"value\": [1,2,3]}\n");
}

// Two frames have run when `before` is saved, and the `until` is met one frame later, hence frame
// 3.
TEST_F(DriverTest, UntilWaitsForAValueToPassASavedOne) {
  const Result r = play("frames 2\nlet before Gcont.Gauge.hits\ncall Gcont.Gauge.countUp 5\n"
                        "until Gcont.Gauge.hits > var before max 1\nexpect frame == 3");
  EXPECT_EQ(r.code, 0) << r.err;
}

struct SavedComparison {
  const char* script;
  int code;
  const char* message;
};
// GoogleTest finds this by argument lookup, so it must stay in the namespace of the struct.
void PrintTo(const SavedComparison& c, std::ostream* os) { *os << c.script; }

class SavedValue : public DriverTest, public ::testing::WithParamInterface<SavedComparison> {};

TEST_P(SavedValue, ComparesAsALiteralWould) {
  const Result r = play(GetParam().script);
  EXPECT_EQ(r.code, GetParam().code) << r.err;
  EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Script, SavedValue,
    ::testing::Values(
        SavedComparison{"let h Gcont.Gauge.hits\nexpect Gcont.Gauge.hits > var h", 1, "expect failed: 2: got 0"},
        SavedComparison{"let r Gcont.Gauge.ratio\nexpect Gcont.Gauge.ratio == var r", 0, ""},
        // a missing value saved orders as false, like a missing value read
        SavedComparison{"let gone nowhere:position\nexpect Gcont.Gauge.hits <= var gone", 1, "expect failed: 2: got 0"},
        SavedComparison{"let name Gcont.Gauge.label\nexpect Gcont.Gauge.hits < var name", 2,
                        "script:2: cannot order 0 against \"a\": only numbers order"}));

}  // namespace
}  // namespace drivertest
