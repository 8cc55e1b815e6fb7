// What changed in a picture since a revision: each run of rows written after
// it, as wide as the columns written after it, clipped to the picture.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/ImageEdits.h"

namespace {

using eng::ImageEdits;
using eng::PixelRect;

// Feeds rectangles one by one into an ImageEdits for a 100 by 50 picture, then asks what changed
// since a given revision. Marking clips the rectangle and moves the revision on by one if
// something is left of it. The query works from the edits made after the given revision, so a
// caller that remembers the last revision it handled gets the rest. One table drives one test
// body, and each row fixes both the final revision and the exact list of rectangles.
constexpr int kWidth = 100, kHeight = 50;

struct SinceCase {
  const char* name;
  std::vector<PixelRect> edits;
  // The revision the caller has already seen. The edit that produced it is left out: one edit with
  // since 1 gives nothing.
  std::uint64_t since;
  std::uint64_t revision;  // after the edits
  std::vector<PixelRect> want;
};

// Turns a result into text such as "10,5 4x3; " so that a failed comparison shows the rectangles
// as numbers.
std::string str(const std::vector<PixelRect>& rects) {
  std::string out;
  for (const PixelRect& r : rects)
    out += std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height) + "; ";
  return out;
}

// gtest finds this by argument-dependent lookup and prints the case's name in place of its raw
// bytes.
void PrintTo(const SinceCase& c, std::ostream* os) { *os << c.name; }

class EditsSince : public testing::TestWithParam<SinceCase> {};

TEST_P(EditsSince, AreTheRowRunsOfTheLaterEdits) {
  const SinceCase& c = GetParam();
  ImageEdits edits;
  for (const PixelRect& r : c.edits) edits.mark(r, kWidth, kHeight);
  // Checked before the query, because the since values in the table mean nothing if the edits were
  // counted differently.
  EXPECT_EQ(edits.revision(), c.revision);
  const std::vector<PixelRect> got = edits.since(c.since);
  EXPECT_EQ(got, c.want) << str(got);
}

// Two edits at columns 10..14 and 60..62 give runs that both span 10..62, hence the width of 52.
// Rows 0..10 and 5..15 overlap and join into 0..15, with columns 0..25. The corner at -3,-2 of a
// 5x4 edit loses three columns and two rows, leaving 2x2 at the origin. An edit beyond the right
// edge or of zero width leaves the revision at 0.
INSTANTIATE_TEST_SUITE_P(
    ImageEdits, EditsSince,
    testing::Values(SinceCase{"NeverEdited", {}, 0, 0, {}},
                    SinceCase{"OneEdit", {{10, 5, 4, 3}}, 0, 1, {{10, 5, 4, 3}}},
                    SinceCase{"NothingSinceTheLatest", {{10, 5, 4, 3}}, 1, 1, {}},
                    // Rows apart stay apart; each spans every column written.
                    SinceCase{"TwoEditsRowsApart", {{10, 5, 4, 3}, {60, 30, 2, 2}}, 0, 2, {{10, 5, 52, 3}, {10, 30, 52, 2}}},
                    SinceCase{"OnlyTheSecond", {{10, 5, 4, 3}, {60, 30, 2, 2}}, 1, 2, {{60, 30, 2, 2}}},
                    SinceCase{"OverlappingRowsJoin", {{0, 0, 10, 10}, {20, 5, 5, 10}}, 0, 2, {{0, 0, 25, 15}}},
                    SinceCase{"LaterEditOverEarlierRows", {{0, 0, 10, 10}, {20, 5, 5, 10}}, 1, 2, {{20, 5, 5, 10}}},
                    SinceCase{"ClippedToThePicture", {{95, 45, 10, 10}}, 0, 1, {{95, 45, 5, 5}}},
                    SinceCase{"NegativeCornerClipped", {{-3, -2, 5, 4}}, 0, 1, {{0, 0, 2, 2}}},
                    SinceCase{"WhollyOutsideIsNoEdit", {{120, 10, 5, 5}, {10, 10, 0, 5}}, 0, 0, {}}),
    [](const testing::TestParamInfo<SinceCase>& info) { return info.param.name; });

}  // namespace
