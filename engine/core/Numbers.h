#pragma once
// Invariant-culture numbers: the layout files, scripts and the store read and
// print numbers the same way on every machine, whatever the locale says.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Parse the whole text as a decimal number: ASCII whitespace around it and one
// leading '+' or '-' are allowed; anything else left over, an empty text, a
// value out of the type's range, "inf" and "nan" give nullopt.
std::optional<int> parseInt(std::string_view text);
std::optional<long long> parseInt64(std::string_view text);
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);

// Shortest text that reads back to the same value: "1.5", "2", "0.1", "-3.25".
// Magnitudes in [1e-5, 1e15) are written without an exponent, others as
// "1e+15" / "1.5e-06". Non-finite values print as "inf", "-inf", "nan".
std::string formatFloat(float value);
std::string formatDouble(double value);

// Round to nearest with ties to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// saturating at the integer range; NaN gives 0.
int roundHalfEven(float value);
long long roundHalfEven64(double value);

}  // namespace eng
