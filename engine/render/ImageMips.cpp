/*
 * Builds one mipmap level by box-filtering each channel on its own in integer arithmetic; feeding
 * the result back in gives the level after it.
 */
#include "engine/render/ImageMips.h"

#include <algorithm>

namespace eng {

ImageData halvedImage(const ImageData& image) {
  ImageData half;
  half.width = std::max(image.width / 2, 1);
  half.height = std::max(image.height / 2, 1);
  half.rgba.resize(static_cast<std::size_t>(half.width) * static_cast<std::size_t>(half.height) * 4);
  // Reads the source without a bounds check, so the picture passed in has to be valid().
  const auto at = [&](int x, int y, int channel) -> unsigned {
    return image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4 +
                      static_cast<std::size_t>(channel)];
  };
  for (int y = 0; y < half.height; ++y) {
    // A source of odd size gives its last row or column to the last block, so no pixel is dropped.
    const int y0 = y * 2, y1 = y + 1 == half.height ? image.height : y0 + 2;
    for (int x = 0; x < half.width; ++x) {
      // A source 5 wide gives 2 blocks, columns 0-1 and 2-4. A source 1 wide gives one block that
      // ends at 1 instead of reading a second column.
      const int x0 = x * 2, x1 = x + 1 == half.width ? image.width : x0 + 2;
      const unsigned count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
      for (int c = 0; c < 4; ++c) {
        unsigned sum = 0;
        for (int sy = y0; sy < y1; ++sy)
          for (int sx = x0; sx < x1; ++sx) sum += at(sx, sy, c);
        // Adding half the count rounds to nearest: a sum of 6 over 4 pixels gives (6 + 2) / 4 = 2.
        half.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(half.width) + static_cast<std::size_t>(x)) * 4 +
                  static_cast<std::size_t>(c)] = static_cast<std::uint8_t>((sum + count / 2) / count);
      }
    }
  }
  return half;
}

}  // namespace eng
