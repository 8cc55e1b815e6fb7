// Mipmap levels built on the CPU: each level halves the picture and every pixel
// is the rounded mean of the block it covers, odd edges included, down to 1x1.
#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ImageMips.h"

namespace {

using eng::ImageData;

// A picture of the given grey levels, channel c of each pixel holding grey + c.
ImageData picture(int width, int height, const std::vector<std::uint8_t>& grey) {
  ImageData image{width, height, {}};
  for (std::uint8_t g : grey)
    for (int c = 0; c < 4; ++c) image.rgba.push_back(static_cast<std::uint8_t>(g + c));
  return image;
}

std::vector<std::uint8_t> channel(const ImageData& image, int c) {
  std::vector<std::uint8_t> out;
  for (std::size_t i = static_cast<std::size_t>(c); i < image.rgba.size(); i += 4) out.push_back(image.rgba[i]);
  return out;
}

TEST(ImageMips, EachPixelIsTheRoundedMeanOfItsBlock) {
  struct Case {
    const char* name;
    int width, height;
    std::vector<std::uint8_t> grey;
    int halfWidth, halfHeight;
    std::vector<std::uint8_t> expected;
  };
  const Case cases[] = {
      {"2x2 to one", 2, 2, {0, 10, 20, 31}, 1, 1, {15}},  // 61 / 4 = 15.25
      {"rounds half up", 2, 2, {0, 0, 1, 1}, 1, 1, {1}},  // 0.5
      {"4x2 keeps left from right", 4, 2, {0, 0, 200, 200, 0, 0, 200, 200}, 2, 1, {0, 200}},
      {"2x4 keeps top from bottom", 2, 4, {10, 10, 10, 10, 90, 90, 90, 90}, 1, 2, {10, 90}},
      {"odd width folds the last column in", 3, 2, {0, 0, 90, 0, 0, 90}, 1, 1, {30}},
      {"odd height folds the last row in", 2, 3, {0, 0, 0, 0, 60, 60}, 1, 1, {20}},
      {"a row halves only across", 4, 1, {0, 100, 50, 50}, 2, 1, {50, 50}},
      {"a column halves only down", 1, 4, {0, 100, 200, 250}, 1, 2, {50, 225}},
      {"5x1 gives its last three to the last pixel", 5, 1, {10, 20, 30, 60, 90}, 2, 1, {15, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImageData half = eng::halvedImage(picture(c.width, c.height, c.grey));
    ASSERT_EQ(half.width, c.halfWidth);
    ASSERT_EQ(half.height, c.halfHeight);
    ASSERT_TRUE(half.valid());
    for (int ch = 0; ch < 4; ++ch) {
      std::vector<std::uint8_t> expected = c.expected;
      for (auto& e : expected) e = static_cast<std::uint8_t>(e + ch);
      EXPECT_EQ(channel(half, ch), expected) << "channel " << ch;
    }
  }
}

TEST(ImageMips, ChainReachesOnePixelAndKeepsTheMean) {
  // 8x2 of a ramp: the chain is 4x1, 2x1, 1x1, and an even box filter keeps the overall mean.
  std::vector<std::uint8_t> grey(16);
  std::iota(grey.begin(), grey.end(), std::uint8_t{0});
  for (auto& g : grey) g = static_cast<std::uint8_t>(g * 16);
  ImageData level = picture(8, 2, grey);
  const std::pair<int, int> sizes[] = {{4, 1}, {2, 1}, {1, 1}};
  for (auto [w, h] : sizes) {
    level = eng::halvedImage(level);
    EXPECT_EQ(level.width, w);
    EXPECT_EQ(level.height, h);
  }
  EXPECT_EQ(channel(level, 0), std::vector<std::uint8_t>{120});
  EXPECT_EQ(channel(level, 3), std::vector<std::uint8_t>{123});
}

}  // namespace
