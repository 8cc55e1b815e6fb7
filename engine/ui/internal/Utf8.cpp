/*
 * Decodes UTF-8 in one forward pass: the lead byte sets the sequence length, and the assembled
 * code point is checked before it is kept.
 */
#include "engine/ui/internal/Utf8.h"

namespace eng::detail {

std::u32string decodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  const size_t n = text.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t cp = 0;
    // Smallest code point that needs this many bytes. A lower result is an overlong form: C0 80
    // gives 0, below 0x80.
    char32_t least = 0;
    if (b < 0x80) {
      out.push_back(b);
      ++i;
      continue;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, cp = b & 0x1F, least = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F, least = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07, least = 0x10000;
    } else {
      out.push_back(kReplacementChar);
      ++i;
      continue;
    }
    size_t j = i + 1;
    for (; j < n && j <= i + static_cast<size_t>(extra); ++j) {
      const auto c = static_cast<unsigned char>(text[j]);
      if ((c & 0xC0) != 0x80) break;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (j != i + 1 + static_cast<size_t>(extra) || cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      // One mark covers the lead byte and the continuation bytes read with it: E2 82 41 gives
      // U+FFFD, then 'A'.
      out.push_back(kReplacementChar);
      // Resynchronise on the next byte that could start a sequence.
      i = j > i + 1 ? j : i + 1;
      continue;
    }
    out.push_back(cp);
    i = j;
  }
  return out;
}

}  // namespace eng::detail
