// What changed in a picture since a revision: the box of everything written
// after it, clipped to the picture.
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ImageEdits.h"

namespace {

using eng::ImageEdits;
using eng::PixelRect;

constexpr int kWidth = 100, kHeight = 50;

struct SinceCase {
  const char* name;
  std::vector<PixelRect> edits;
  std::uint64_t since;
  std::uint64_t revision;  // after the edits
  PixelRect want;
};

void PrintTo(const SinceCase& c, std::ostream* os) { *os << c.name; }

class EditsSince : public testing::TestWithParam<SinceCase> {};

TEST_P(EditsSince, IsTheBoxOfTheLaterEdits) {
  const SinceCase& c = GetParam();
  ImageEdits edits;
  for (const PixelRect& r : c.edits) edits.mark(r, kWidth, kHeight);
  EXPECT_EQ(edits.revision(), c.revision);
  const PixelRect got = edits.since(c.since);
  if (c.want.empty()) {
    EXPECT_TRUE(got.empty()) << got.x << "," << got.y << " " << got.width << "x" << got.height;
  } else {
    EXPECT_EQ(got, c.want) << got.x << "," << got.y << " " << got.width << "x" << got.height;
  }
}

INSTANTIATE_TEST_SUITE_P(
    ImageEdits, EditsSince,
    testing::Values(SinceCase{"NeverEdited", {}, 0, 0, {}},
                    SinceCase{"OneEdit", {{10, 5, 4, 3}}, 0, 1, {10, 5, 4, 3}},
                    SinceCase{"NothingSinceTheLatest", {{10, 5, 4, 3}}, 1, 1, {}},
                    SinceCase{"TwoEditsBoxed", {{10, 5, 4, 3}, {60, 30, 2, 2}}, 0, 2, {10, 5, 52, 27}},
                    SinceCase{"OnlyTheSecond", {{10, 5, 4, 3}, {60, 30, 2, 2}}, 1, 2, {60, 30, 2, 2}},
                    // A later edit over rows of an earlier one takes those rows over.
                    SinceCase{"LaterEditOverEarlierRows", {{0, 0, 10, 10}, {20, 5, 5, 10}}, 1, 2, {20, 5, 5, 10}},
                    SinceCase{"ClippedToThePicture", {{95, 45, 10, 10}}, 0, 1, {95, 45, 5, 5}},
                    SinceCase{"NegativeCornerClipped", {{-3, -2, 5, 4}}, 0, 1, {0, 0, 2, 2}},
                    SinceCase{"WhollyOutsideIsNoEdit", {{120, 10, 5, 5}, {10, 10, 0, 5}}, 0, 0, {}}),
    [](const testing::TestParamInfo<SinceCase>& info) { return info.param.name; });

}  // namespace
