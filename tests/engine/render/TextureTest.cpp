// A texture brought up to date with edits made to its picture holds, at every
// mip level, exactly what a texture made afresh from the edited picture holds.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

// The system's GL entry points reach the same current context as the engine's loader.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "engine/render/ImageData.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/OffscreenGl.h"

namespace {

using eng::ImageData;
using eng::PixelRect;

// Fills all four channels, alpha included, so a misplaced pixel is very likely to show up as a
// difference. The generator is passed by reference, so later calls carry on its sequence instead
// of repeating it.
ImageData noise(int width, int height, std::mt19937& random) {
  ImageData image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (std::uint8_t& b : image.rgba) b = static_cast<std::uint8_t>(random() & 0xff);
  return image;
}

// Overwrites the rectangle, with right and bottom edges exclusive. There is no clipping, so it
// must lie inside the image. In a 64-wide picture, x = 21, y = 9 starts at byte (9 * 64 + 21) * 4
// = 2388.
void scribble(ImageData& image, PixelRect r, std::mt19937& random) {
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      for (int c = 0; c < 4; ++c)
        image.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4 +
                   static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(random() & 0xff);
  // Writing to the bytes alone says nothing about what changed; this call records the rectangle
  // with the image.
  image.markChanged(r);
}

// Every mip level of the texture, as GL holds it.
std::vector<std::vector<std::uint8_t>> levels(const eng::Texture& texture) {
  texture.bind(0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::vector<std::uint8_t>> out;
  // Sizes halve, rounding down but never below 1, until 1x1 has been read: 48x37, 24x18, 12x9,
  // 6x4, 3x2, 1x1. A side that reaches 1 first stays there while the other goes on shrinking.
  for (int w = texture.width(), h = texture.height();; w = std::max(w / 2, 1), h = std::max(h / 2, 1)) {
    out.emplace_back(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glGetTexImage(GL_TEXTURE_2D, static_cast<GLint>(out.size() - 1), GL_RGBA, GL_UNSIGNED_BYTE, out.back().data());
    if (w == 1 && h == 1) return out;
  }
}

struct EditCase {
  const char* name;
  int width, height;
  std::vector<PixelRect> edits;  // all made before one update
};

// GoogleTest finds this by its name and signature and prints the case's name where it would
// otherwise dump raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }

class TextureUpdate : public render_test::OffscreenGl, public testing::WithParamInterface<EditCase> {};

TEST_P(TextureUpdate, MatchesATextureMadeFromTheEditedPicture) {
  const EditCase& c = GetParam();
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  ImageData picture = noise(c.width, c.height, random);
  const auto texture = eng::Texture::fromImage(picture);
  ASSERT_TRUE(texture);
  // A new texture counts as up to date with the picture it was made from, so update() reports
  // false until something is marked as changed.
  EXPECT_FALSE(texture->update(picture)) << "nothing was edited yet";
  for (const PixelRect& r : c.edits) scribble(picture, r, random);
  EXPECT_TRUE(texture->update(picture));
  const auto fresh = eng::Texture::fromImage(picture);
  const auto got = levels(*texture), want = levels(*fresh);
  ASSERT_EQ(got.size(), want.size());
  // Comparing inside EXPECT_TRUE keeps a failure down to the level number instead of printing
  // whole pixel buffers.
  for (std::size_t level = 0; level < got.size(); ++level) EXPECT_TRUE(got[level] == want[level]) << "level " << level;
  EXPECT_FALSE(texture->update(picture)) << "already up to date";
  // The picture still carries its past edits, but they came before this texture was made and so
  // must not count as pending for it.
  EXPECT_FALSE(fresh->update(picture)) << "made after the edits";
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Rectangles are x, y, width, height. The wide one ends exactly at 250 + 6 = 256 and 120 + 8 =
// 128, the far corner. In the odd-sized case 37 rows halve to 18, leaving row 36 without a
// partner, and the edit covers rows 30 to 36 to include it. The names become part of the test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Texture, TextureUpdate,
    testing::Values(EditCase{"SmallRectInside", 64, 64, {{21, 9, 5, 7}}},
                    EditCase{"WideRectAtTheBottomEdge", 256, 128, {{250, 120, 6, 8}}},
                    EditCase{"TopLeftPixel", 32, 32, {{0, 0, 1, 1}}},
                    EditCase{"TwoFarApartEdits", 512, 512, {{10, 10, 4, 4}, {400, 300, 20, 20}}},
                    EditCase{"RowRunsMeetingInOneBlock", 64, 64, {{5, 3, 4, 2}, {30, 8, 3, 2}}},
                    EditCase{"SomeRunsMeetOthersNot", 128, 128, {{0, 0, 2, 2}, {50, 20, 3, 3}, {100, 30, 2, 2}, {7, 120, 1, 1}}},
                    EditCase{"FewerLevelsThanThePartialOnes", 8, 8, {{3, 3, 2, 2}}},
                    EditCase{"OddSizeFoldsEdgeRows", 48, 37, {{3, 30, 10, 7}}},
                    EditCase{"TallNonSquare", 32, 256, {{0, 100, 32, 3}}}),
    [](const testing::TestParamInfo<EditCase>& info) { return info.param.name; });

}  // namespace
