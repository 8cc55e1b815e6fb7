/*
 * Answers what day and hour it is from one shared state: a fixed day if one is set, otherwise the
 * system's local clock. The state starts out fixed, so real time is seen only after useLocalClock.
 * Parsing and formatting are independent of that state and use the same ten-character form.
 */
#include "engine/core/Calendar.h"

#include <fmt/format.h>

#include <ctime>

#include "engine/core/Numbers.h"

namespace eng {
namespace {

struct CalendarState {
  std::optional<CalendarDay> fixed = Calendar::kFixedDefault;
};

CalendarState& calendarState() {
  static CalendarState s;
  return s;
}

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be within 1..12, since it indexes the table unchecked.
int daysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool allDigits(std::string_view s) {
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return !s.empty();
}

}  // namespace

CalendarDay Calendar::today() {
  if (calendarState().fixed) return *calendarState().fixed;
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return CalendarDay{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday};
}

int Calendar::currentHour() {
  if (calendarState().fixed) return 0;
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return tm.tm_hour;
}

void Calendar::setFixed(const CalendarDay& day) { calendarState().fixed = day; }

void Calendar::useLocalClock() { calendarState().fixed.reset(); }

std::optional<CalendarDay> Calendar::parse(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::string_view y = text.substr(0, 4), m = text.substr(5, 2), d = text.substr(8, 2);
  if (!allDigits(y) || !allDigits(m) || !allDigits(d)) return std::nullopt;
  const auto year = parseInt(y), month = parseInt(m), day = parseInt(d);
  // The month is bounded here, before daysInMonth uses it as an index.
  if (!year || !month || !day || *year < 1 || *month < 1 || *month > 12) return std::nullopt;
  // 2024-02-29 passes, while 2023-02-29 fails because that February has 28 days.
  if (*day < 1 || *day > daysInMonth(*year, *month)) return std::nullopt;
  return CalendarDay{*year, *month, *day};
}

std::string Calendar::format(const CalendarDay& day) {
  return fmt::format("{:04}-{:02}-{:02}", day.year, day.month, day.day);
}

}  // namespace eng
