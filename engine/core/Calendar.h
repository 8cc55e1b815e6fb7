#pragma once
// The calendar day the game believes it is. Seasonal rules read it here and
// nowhere else, so a run can be told its day (--date) and headless runs do
// not change with the day they happen to run on.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

struct CalendarDay {
  int year = 2026;
  int month = 1;  // 1..12
  int day = 1;    // 1..31, valid for the month

  bool operator==(const CalendarDay&) const = default;
};

class Calendar {
public:
  // The day headless runs believe it is unless told: an ordinary June day,
  // no season's rule applies.
  static constexpr CalendarDay kFixedDefault{2026, 6, 15};

  // The fixed day when one is set, else the local date of the system clock.
  static CalendarDay today();
  // The local hour (0..23); midnight while the day is fixed.
  static int currentHour();
  static void setFixed(const CalendarDay& day);
  static void useLocalClock();

  // "YYYY-MM-DD" naming a real day (leap years honoured); nullopt otherwise.
  static std::optional<CalendarDay> parse(std::string_view text);
  static std::string format(const CalendarDay& day);
};

}  // namespace eng
