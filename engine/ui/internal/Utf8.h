#pragma once
// UTF-8 to code points. Malformed bytes (bad lead or continuation bytes,
// overlong forms, surrogates, values past U+10FFFF, a cut-off sequence) each
// become U+FFFD, so broken text shows a box instead of swallowing what follows.
#include <string>
#include <string_view>

namespace eng::detail {

inline constexpr char32_t kReplacementChar = 0xFFFD;

std::u32string decodeUtf8(std::string_view text);

}  // namespace eng::detail
