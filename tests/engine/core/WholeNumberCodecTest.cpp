/*
 * Checks that integer fields accept floating-point JSON when the number is whole and fits the
 * target type, and refuse it otherwise. readWhole() turns the codec's DataError into an empty
 * result plus its problem text, so out-of-range and fractional input can be told apart.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

#include "engine/core/Codec.h"

namespace eng {
namespace {

// What a stored number reads as, or nothing when the read is refused.
template <class T> std::optional<T> readWhole(const nlohmann::json& j, std::string* problem = nullptr) {
  LoadContext ctx;
  T v{};
  try {
    Codec<T>::fromJson(v, j, ctx);
    return v;
  } catch (const DataError& e) {
    if (problem) *problem = e.problem();
    return std::nullopt;
  }
}

TEST(WholeNumberCodec, ReadsWholeFloatsInRangeAndRefusesTheRest) {
  EXPECT_EQ(readWhole<int>(nlohmann::json(7.0)), 7);
  // The exact ends of int must pass; 2147483648 and -2147483649, each one step beyond, are among
  // the refused cases below.
  EXPECT_EQ(readWhole<int>(nlohmann::json(-2147483648.0)), INT_MIN);
  EXPECT_EQ(readWhole<int>(nlohmann::json(2147483647.0)), INT_MAX);
  EXPECT_EQ(readWhole<unsigned char>(nlohmann::json(255.0)), 255);

  struct Case {
    nlohmann::json value;
    const char* problem;
  };
  // A huge literal parses as a double; casting it unchecked was undefined.
  for (const Case& c : {Case{nlohmann::json::parse("8888888888888888888888888888888888888888816"), "integer out of range"},
                        Case{nlohmann::json(2147483648.0), "integer out of range"},
                        Case{nlohmann::json(-2147483649.0), "integer out of range"},
                        Case{nlohmann::json(-1e300), "integer out of range"},
                        Case{nlohmann::json(2.5), "expected a whole number, got a number"}}) {
    std::string problem;
    EXPECT_FALSE(readWhole<int>(c.value, &problem).has_value()) << c.value.dump();
    EXPECT_EQ(problem, c.problem) << c.value.dump();
  }
  std::string problem;
  // This is 2^63, one above the long long maximum. That maximum itself rounds to 2^63 as a double,
  // so a plain "greater than the maximum" test in doubles would let the value through.
  EXPECT_FALSE(readWhole<long long>(nlohmann::json(9223372036854775808.0), &problem).has_value());
  EXPECT_EQ(problem, "integer out of range");
  EXPECT_FALSE(readWhole<unsigned char>(nlohmann::json(256.0)).has_value());
  EXPECT_FALSE(readWhole<unsigned>(nlohmann::json(-1.0)).has_value());
}

}  // namespace
}  // namespace eng
