/*
 * Pins down text to number conversion, number to text conversion and rounding at the edges of
 * their ranges. Most checks are tables of cases run through parameterized fixtures, with plain
 * tests for the wider types. Parsing returns an empty optional for text it rejects, so the tables
 * hold good and bad input side by side. The round trip test ties the two directions together by
 * parsing what was just formatted and comparing bits.
 */
#include "engine/core/Numbers.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace {

template <class T> struct ParseCase {
  const char* text;
  std::optional<T> expected;
};

// The quotes make empty and blank inputs visible in a failure report.
template <class T> void PrintTo(const ParseCase<T>& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ParseIntTest : public testing::TestWithParam<ParseCase<int>> {};

TEST_P(ParseIntTest, MatchesTable) { EXPECT_EQ(eng::parseInt(GetParam().text), GetParam().expected); }

// The whole text must be one number: blanks are accepted around it but not inside or after the
// sign, and a single sign is allowed. Both limits of int parse, while the next value beyond
// either, such as 2147483648, is rejected instead of wrapping or being clamped.
INSTANTIATE_TEST_SUITE_P(Table, ParseIntTest,
                         testing::Values(ParseCase<int>{"0", 0}, ParseCase<int>{"42", 42}, ParseCase<int>{"-17", -17},
                                         ParseCase<int>{"+5", 5}, ParseCase<int>{"  12\t\n", 12},
                                         ParseCase<int>{"007", 7}, ParseCase<int>{"2147483647", 2147483647},
                                         ParseCase<int>{"-2147483648", std::numeric_limits<int>::min()},
                                         ParseCase<int>{"2147483648", std::nullopt},
                                         ParseCase<int>{"-2147483649", std::nullopt}, ParseCase<int>{"", std::nullopt},
                                         ParseCase<int>{"   ", std::nullopt}, ParseCase<int>{"+", std::nullopt},
                                         ParseCase<int>{"-", std::nullopt}, ParseCase<int>{"+-1", std::nullopt},
                                         ParseCase<int>{"++1", std::nullopt}, ParseCase<int>{"- 1", std::nullopt},
                                         ParseCase<int>{"1 2", std::nullopt}, ParseCase<int>{"1,5", std::nullopt},
                                         ParseCase<int>{"1.5", std::nullopt}, ParseCase<int>{"1e3", std::nullopt},
                                         ParseCase<int>{"abc", std::nullopt}, ParseCase<int>{"12abc", std::nullopt},
                                         ParseCase<int>{"0x10", std::nullopt}));

// 4294967296 is 2 to the power 32, so it would be lost if the value passed through 32 bits on the
// way.
TEST(ParseInt64, CoversTheWideRange) {
  EXPECT_EQ(eng::parseInt64("9223372036854775807"), std::numeric_limits<long long>::max());
  EXPECT_EQ(eng::parseInt64(" -9223372036854775808 "), std::numeric_limits<long long>::min());
  EXPECT_EQ(eng::parseInt64("+4294967296"), 4294967296LL);
  EXPECT_EQ(eng::parseInt64("9223372036854775808"), std::nullopt);
  EXPECT_EQ(eng::parseInt64("1,5"), std::nullopt);
}

class ParseFloatTest : public testing::TestWithParam<ParseCase<float>> {};

TEST_P(ParseFloatTest, MatchesTable) {
  const auto got = eng::parseFloat(GetParam().text);
  // This must stop the test on a mismatch, because the comparison below dereferences the expected
  // value whenever a result came back.
  ASSERT_EQ(got.has_value(), GetParam().expected.has_value());
  // Bitwise, so "-0" must really come back negative.
  if (got) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(*got), std::bit_cast<std::uint32_t>(*GetParam().expected));
  }
}

// A digit is needed on at least one side of the point: ".5" and "5." pass, "." does not. Overflow
// gives no value rather than infinity, and the words "inf" and "nan" are refused too, so not
// everything formatFloat can print reads back.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseFloatTest,
    testing::Values(ParseCase<float>{"1.5", 1.5f}, ParseCase<float>{"-3.25", -3.25f}, ParseCase<float>{"+2", 2.f},
                    ParseCase<float>{"1e3", 1000.f}, ParseCase<float>{"1E-2", 0.01f}, ParseCase<float>{".5", 0.5f},
                    ParseCase<float>{"5.", 5.f}, ParseCase<float>{"-0", -0.f}, ParseCase<float>{" 0.1 ", 0.1f},
                    ParseCase<float>{"3.4028235e38", std::numeric_limits<float>::max()},
                    ParseCase<float>{"1e40", std::nullopt}, ParseCase<float>{"-1e40", std::nullopt},
                    ParseCase<float>{"", std::nullopt}, ParseCase<float>{".", std::nullopt},
                    ParseCase<float>{"1,5", std::nullopt}, ParseCase<float>{"abc", std::nullopt},
                    ParseCase<float>{"1e", std::nullopt}, ParseCase<float>{"1.5f", std::nullopt},
                    ParseCase<float>{"+-1", std::nullopt}, ParseCase<float>{"inf", std::nullopt},
                    ParseCase<float>{"nan", std::nullopt}, ParseCase<float>{"0x1p3", std::nullopt}));

// Going through float would fail the first two lines: 0.1 would come back as about 0.10000000149,
// and 1e300 is far beyond the float range.
TEST(ParseDouble, KeepsDoublePrecisionAndRejectsOverflow) {
  EXPECT_EQ(eng::parseDouble("0.1"), 0.1);
  EXPECT_EQ(eng::parseDouble("1e300"), 1e300);
  EXPECT_EQ(eng::parseDouble("1e400"), std::nullopt);
  EXPECT_EQ(eng::parseDouble("1,5"), std::nullopt);
}

struct FormatCase {
  float value;
  const char* expected;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.expected; }

class FormatFloatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatTest, MatchesTable) { EXPECT_EQ(eng::formatFloat(GetParam().value), GetParam().expected); }

// The output is the shortest run of digits that still identifies the float. 123456789 is stored as
// 123456792, but 12345679 followed by a zero is enough to find it again. Plain notation covers
// magnitudes from 1e-5 up to but not including 1e15; outside that, as with 9.9e-6, an exponent is
// printed. Zero stays plain and keeps its sign.
INSTANTIATE_TEST_SUITE_P(Table, FormatFloatTest,
                         testing::Values(FormatCase{1.5f, "1.5"}, FormatCase{2.f, "2"}, FormatCase{0.1f, "0.1"},
                                         FormatCase{-3.25f, "-3.25"}, FormatCase{0.f, "0"}, FormatCase{-0.f, "-0"},
                                         FormatCase{100.f, "100"}, FormatCase{123456789.f, "123456790"},
                                         FormatCase{1e-5f, "0.00001"}, FormatCase{1.25e-5f, "0.0000125"},
                                         FormatCase{9.9e-6f, "9.9e-06"}, FormatCase{1e14f, "100000000000000"},
                                         FormatCase{1e15f, "1e+15"}, FormatCase{-2.5e20f, "-2.5e+20"},
                                         FormatCase{16777216.f, "16777216"},
                                         FormatCase{std::numeric_limits<float>::infinity(), "inf"}));

// The sum of 0.1 and 0.2 differs from 0.3 in its last bits, so it needs all 17 digits. The switch
// to an exponent at 1e15 is the same as for floats.
TEST(FormatDouble, PrintsShortestDigits) {
  EXPECT_EQ(eng::formatDouble(0.1), "0.1");
  EXPECT_EQ(eng::formatDouble(0.1 + 0.2), "0.30000000000000004");
  EXPECT_EQ(eng::formatDouble(1e15), "1e+15");
  EXPECT_EQ(eng::formatDouble(123456789012345.0), "123456789012345");
  EXPECT_EQ(eng::formatDouble(-0.00001), "-0.00001");
}

// Whatever formatFloat prints must parse back to the very same bits.
TEST(FormatRoundTrip, RandomFloatsAndDoublesReadBackExactly) {
  // The fixed seed repeats the same sequence, so a failure can be reproduced.
  std::mt19937 rng(1234);
  for (int i = 0; i < 20000; ++i) {
    // Random bits rather than random values reach all magnitudes, including subnormals. The cast
    // matters because the generator's result type may be wider than 32 bits, and bit_cast needs
    // equal sizes.
    const auto f = std::bit_cast<float>(static_cast<std::uint32_t>(rng()));
    // Infinities and NaN print as words the parser refuses. Skipping here also drops the double of
    // this round.
    if (!std::isfinite(f)) continue;
    const auto back = eng::parseFloat(eng::formatFloat(f));
    ASSERT_TRUE(back) << eng::formatFloat(f);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(f)) << eng::formatFloat(f);

    // Widening before the shift keeps the first draw; in a 32-bit type it could not be moved into
    // the upper half.
    const auto d = std::bit_cast<double>((static_cast<std::uint64_t>(rng()) << 32) | rng());
    if (!std::isfinite(d)) continue;
    const auto backD = eng::parseDouble(eng::formatDouble(d));
    ASSERT_TRUE(backD) << eng::formatDouble(d);
    ASSERT_EQ(std::bit_cast<std::uint64_t>(*backD), std::bit_cast<std::uint64_t>(d)) << eng::formatDouble(d);
  }
}

struct RoundCase {
  float value;
  int expected;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.value; }

class RoundHalfEvenTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundHalfEvenTest, MatchesTable) { EXPECT_EQ(eng::roundHalfEven(GetParam().value), GetParam().expected); }

// Ties go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2. The floats just
// beside 2.5 must round normally, to 2 and 3. 8388609 is where adding a half and cutting off
// breaks: the sum is not a float and becomes 8388610. Values beyond int, infinities included, stop
// at its limits, and NaN gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, RoundHalfEvenTest,
    testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2}, RoundCase{3.5f, 4}, RoundCase{-0.5f, 0},
                    RoundCase{-1.5f, -2}, RoundCase{-2.5f, -2}, RoundCase{-3.5f, -4}, RoundCase{2.4999998f, 2},
                    RoundCase{2.5000002f, 3}, RoundCase{-2.6f, -3}, RoundCase{7.f, 7}, RoundCase{8388609.f, 8388609},
                    RoundCase{3e9f, std::numeric_limits<int>::max()}, RoundCase{-3e9f, std::numeric_limits<int>::min()},
                    RoundCase{std::numeric_limits<float>::infinity(), std::numeric_limits<int>::max()},
                    RoundCase{-std::numeric_limits<float>::infinity(), std::numeric_limits<int>::min()},
                    RoundCase{std::numeric_limits<float>::quiet_NaN(), 0}));

// Just below 2 to the power 52 a double can still hold a half, so 4503599627370494.5 is a true tie
// and drops to the even number. The lowest long long is exactly a double and must come through
// unchanged, whereas 1e19 lies outside the range and is held at the limit.
TEST(RoundHalfEven64, RoundsTiesToEvenAndSaturates) {
  EXPECT_EQ(eng::roundHalfEven64(2.5), 2);
  EXPECT_EQ(eng::roundHalfEven64(-3.5), -4);
  EXPECT_EQ(eng::roundHalfEven64(4503599627370494.5), 4503599627370494LL);
  EXPECT_EQ(eng::roundHalfEven64(1e19), std::numeric_limits<long long>::max());
  EXPECT_EQ(eng::roundHalfEven64(-1e19), std::numeric_limits<long long>::min());
  EXPECT_EQ(eng::roundHalfEven64(-9223372036854775808.0), std::numeric_limits<long long>::min());
}

}  // namespace
