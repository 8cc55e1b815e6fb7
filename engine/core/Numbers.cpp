#include "engine/core/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

namespace eng {
namespace {

bool isAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isAsciiSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isAsciiSpace(s.back())) s.remove_suffix(1);
  return s;
}

// from_chars takes no '+', so drop one here; a sign after it ("+-1") must
// still fail, which from_chars would otherwise accept as "-1".
std::optional<std::string_view> numberBody(std::string_view text) {
  std::string_view s = trim(text);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  return s;
}

template <class T> std::optional<T> parseWhole(std::string_view text) {
  const auto body = numberBody(text);
  if (!body) return std::nullopt;
  T value{};
  const char* end = body->data() + body->size();
  const auto [ptr, ec] = std::from_chars(body->data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

// Lays out the shortest round-trip digits ourselves: to_chars in fixed mode
// prints every exact digit of large values ("123456792" for 123456789.f).
template <class T> std::string formatShortest(T value) {
  char buf[64];
  if (!std::isfinite(value)) {
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
  }
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  const std::string_view sci(buf, static_cast<std::size_t>(r.ptr - buf));
  const std::size_t ePos = sci.find('e');
  const int exponent = *parseInt(sci.substr(ePos + 1));
  if (exponent < -5 || exponent >= 15) return std::string(sci);

  const bool negative = sci.front() == '-';
  std::string digits;
  for (char c : sci.substr(0, ePos))
    if (c >= '0' && c <= '9') digits += c;

  std::string out = negative ? "-" : "";
  if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto intDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= intDigits) {
    out += digits;
    out.append(intDigits - digits.size(), '0');
  } else {
    out += digits.substr(0, intDigits);
    out += '.';
    out += digits.substr(intDigits);
  }
  return out;
}

// Works in double: every float and every int fits exactly, and std::round's
// half-away-from-zero result only needs fixing on exact ties.
double roundTiesEven(double v) {
  double r = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(r, 2.0) != 0.0) r -= std::copysign(1.0, v);
  return r;
}

}  // namespace

std::optional<int> parseInt(std::string_view text) { return parseWhole<int>(text); }
std::optional<long long> parseInt64(std::string_view text) { return parseWhole<long long>(text); }
std::optional<float> parseFloat(std::string_view text) { return parseWhole<float>(text); }
std::optional<double> parseDouble(std::string_view text) { return parseWhole<double>(text); }

std::string formatFloat(float value) { return formatShortest(value); }
std::string formatDouble(double value) { return formatShortest(value); }

int roundHalfEven(float value) {
  if (std::isnan(value)) return 0;
  const double r = roundTiesEven(value);
  if (r >= 2147483648.0) return std::numeric_limits<int>::max();
  if (r <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

long long roundHalfEven64(double value) {
  if (std::isnan(value)) return 0;
  const double r = roundTiesEven(value);
  // 2^63 is exact in double; anything at or beyond it does not fit.
  if (r >= 9223372036854775808.0) return std::numeric_limits<long long>::max();
  if (r <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
  return static_cast<long long>(r);
}

}  // namespace eng
