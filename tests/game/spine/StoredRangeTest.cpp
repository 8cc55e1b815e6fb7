/*
 * Checks that saved values which are damaged or out of bounds come back usable: sums stop at
 * INT_MAX, stored ints are clamped to a range and logged, and malformed stage ids read as empty.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/Log.h"
#include "engine/data/SettingsStore.h"
#include "src/game/StoredRange.h"

namespace {

TEST(StoredRange, CountersStopAtTheTopInsteadOfWrapping) {
  struct Case {
    int a, b, sum;
  };
  for (const Case c : {Case{0, 1, 1}, Case{41, 1, 42}, Case{INT_MAX - 1, 1, INT_MAX}, Case{INT_MAX, 1, INT_MAX},
                       Case{INT_MAX, INT_MAX, INT_MAX}})
    EXPECT_EQ(game::saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

TEST(StoredRange, StoredIntsComeBackInsideTheirRangeAndAreReportedOnce) {
  eng::SettingsStore st;
  struct Case {
    const char* key;
    int stored, lo, hi, read;
    bool reported;
  };
  const Case cases[] = {
      {"difficulty", 44, 0, 45, 44, false}, {"difficulty", 46, 0, 45, 45, true},
      {"Bscore", -3, 0, INT_MAX, 0, true},  {"stgnTop", INT_MIN, 0, 9999, 0, true},
      {"tema3topSn", INT_MAX, 0, 9999, 9999, true},
  };
  for (const Case& c : cases) {
    eng::log::LogCapture log;
    st.setInt(c.key, c.stored);
    EXPECT_EQ(game::storedInRange(st, c.key, c.lo, c.hi), c.read) << c.key << " " << c.stored;
    // The second read must stay silent even though the capture was emptied, so the memory of
    // reported keys is not in the log. Reported cases therefore need distinct keys; "difficulty"
    // appears twice, but its first value, 44, is in range and reports nothing.
    if (c.reported) {
      EXPECT_TRUE(log.contains(std::string("\"") + c.key + "\"")) << c.key << " " << c.stored;
      log.clear();
      game::storedInRange(st, c.key, c.lo, c.hi);
      EXPECT_TRUE(log.lines().empty()) << "once per key";
    }
  }
}

TEST(StoredRange, OnlyARealStageIdIsTakenFromTheStore) {
  eng::SettingsStore st;
  struct Case {
    const char* stored;
    const char* read;
  };
  // A bad tail spoils the whole text: "3-12-1" reads as empty, not as "3-12". A lone number such
  // as "37" passes.
  for (const Case c : {Case{"", ""}, Case{"5", "5"}, Case{"0-0", "0-0"}, Case{"999-0", "999-0"}, Case{"12-7", "12-7"},
                       Case{"9999-9999", "9999-9999"}, Case{"999999-99999", ""}, Case{"-5", ""}, Case{"3-", ""},
                       Case{"3-x", ""}, Case{"3--1", ""}, Case{"+3-1", ""}, Case{"3 -1", ""}, Case{"3-12-1", ""}, Case{"37", "37"}}) {
    st.setString("temaStgN", c.stored);
    EXPECT_EQ(game::storedStageId(st, "temaStgN"), c.read) << '"' << c.stored << '"';
  }
}

}  // namespace
