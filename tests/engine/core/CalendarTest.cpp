/*
 * Checks how calendar days are read from and written to text, and where today() takes its day
 * from: a fixed day or the local clock. That choice is held for the whole process, not per object,
 * so the fixture puts the default day back after each test.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "engine/core/Calendar.h"

namespace {

class CalendarTest : public ::testing::Test {
protected:
  // Without this, a day or clock chosen by one test would carry over to the test that expects the
  // default without setting it.
  void TearDown() override { eng::Calendar::setFixed(eng::Calendar::kFixedDefault); }
};

TEST_F(CalendarTest, ReadsOnlyRealDays) {
  struct Case {
    const char* text;
    std::optional<eng::CalendarDay> day;
  };
  // 2000 is a leap year because 400 divides it, while 1900 is not, since 100 divides it but 400
  // does not. The malformed rows insist on fixed widths and plain digits: "+6" has the right width
  // and would pass a parser that accepts signs.
  const Case cases[] = {
      {"2026-12-24", eng::CalendarDay{2026, 12, 24}},
      {"2027-01-10", eng::CalendarDay{2027, 1, 10}},
      {"2028-02-29", eng::CalendarDay{2028, 2, 29}},
      {"2000-02-29", eng::CalendarDay{2000, 2, 29}},
      {"2027-02-29", std::nullopt},
      {"1900-02-29", std::nullopt},
      {"2026-04-31", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-00-10", std::nullopt},
      {"2026-06-00", std::nullopt},
      {"0000-06-15", std::nullopt},
      {"2026-6-15", std::nullopt},
      {"2026/06/15", std::nullopt},
      {"2026-+6-15", std::nullopt},
      {"2026-06-1x", std::nullopt},
      {" 2026-06-15", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::Calendar::parse(c.text), c.day) << c.text;
}

TEST_F(CalendarTest, FormatsWhatItReads) {
  // Year 999 shows that the year is padded to four digits. Each text must be a real day, as the
  // result of parse is dereferenced unchecked.
  for (const char* text : {"2026-06-15", "0999-01-01", "2028-02-29"})
    EXPECT_EQ(eng::Calendar::format(*eng::Calendar::parse(text)), text);
}

TEST_F(CalendarTest, UntilToldOtherwiseTheDayIsFixedAndOrdinary) {
  EXPECT_EQ(eng::Calendar::today(), eng::Calendar::kFixedDefault);
  const eng::CalendarDay eve{2026, 12, 24};
  eng::Calendar::setFixed(eve);
  EXPECT_EQ(eng::Calendar::today(), eve);
}

eng::CalendarDay systemDay() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  // tm_year counts from 1900 and tm_mon from 0, so December arrives as 11.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

TEST_F(CalendarTest, LocalClockGivesTheSystemsDay) {
  eng::Calendar::useLocalClock();
  const eng::CalendarDay before = systemDay();
  const eng::CalendarDay day = eng::Calendar::today();
  // Read on both sides, so a run across midnight still matches one of them.
  const eng::CalendarDay after = systemDay();
  EXPECT_TRUE(day == before || day == after);
}

}  // namespace
