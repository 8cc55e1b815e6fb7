// Line and trail renderers: what they hand the renderer, how trails grow and age
// in game time, and bad indices from game code.
#include "RenderSceneTest.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace {

using eng::Vec3;

// Sets up line and trail components in a test scene, steps frames where time matters, and checks
// the LineItem each one hands over. A line's item comes straight from its fields, so those tests
// need no frames. A trail collects points only as frames run, so its tests move the object first
// and then step. Point counts show what the trail has stored, while the item also holds the live
// head.
class LineAndTrailTest : public render_test::RenderSceneTest {};

TEST_F(LineAndTrailTest, LineRunsFromStartToEndValues) {
  auto* line = addTo<eng::LineRenderer>("line");
  line->setPositionCount(3);
  line->setPosition(1, {1, 0, 0});
  line->setPosition(2, {2, 0, 0});
  line->startWidth = 0.2f;
  line->endWidth = 0.6f;
  line->startColor = {1, 0, 0, 1};
  line->endColor = {0, 0, 1, 1};
  eng::Material tint;
  tint.setColor({0.5f, 1, 1, 1});
  line->material = &tint;
  const eng::LineItem item = line->toLineItem();
  ASSERT_EQ(item.points.size(), 3u);
  ASSERT_EQ(item.widths.size(), 3u);
  // Widths are spread evenly over the points: 0.2, 0.4, 0.6.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(item.widths[i], 0.2f + 0.2f * static_cast<float>(i), 1e-6f);
  EXPECT_EQ(item.colors[0], glm::vec4(0.5f, 0, 0, 1));
  // Halfway from red to blue is (0.5, 0, 0.5), and the material's tint halves the red to 0.25.
  EXPECT_EQ(item.colors[1], glm::vec4(0.25f, 0, 0.5f, 1));
}

TEST_F(LineAndTrailTest, LocalLineFollowsItsObject) {
  auto* line = addTo<eng::LineRenderer>("line", {0, 5, 0});
  line->useWorldSpace = false;
  line->positions = {{0, 0, 0}, {1, 0, 0}};
  // With world space off, the stored point (1, 0, 0) is moved by the object's position (0, 5, 0).
  EXPECT_EQ(line->toLineItem().points[1], Vec3(1, 5, 0));
  line->gameObject().setLayer(14);
  // The item carries a bit mask, so layer 14 becomes bit 14.
  EXPECT_EQ(line->toLineItem().layers, 1u << 14);
}

TEST_F(LineAndTrailTest, OutOfRangeIndicesAreRefused) {
  auto* line = addTo<eng::LineRenderer>("line");
  line->setPositionCount(2);
  eng::log::LogCapture capture;
  // With two positions the valid indices are 0 and 1, so 2 is the first one refused. Writing past
  // the end logs an error and reading past it gives zero; neither throws.
  line->setPosition(2, {9, 9, 9});
  line->setPosition(-1, {9, 9, 9});
  EXPECT_TRUE(capture.contains("position 2 of 2"));
  EXPECT_EQ(line->getPosition(5), Vec3(0));
  // A negative count is taken as zero and leaves a line with nothing to draw.
  line->setPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 0);
  EXPECT_TRUE(line->toLineItem().points.empty());
}

TEST_F(LineAndTrailTest, TrailDropsPointsAsItMovesAndAgesThemOut) {
  auto* trail = addTo<eng::TrailRenderer>("marble");
  trail->time = 0.5f;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 20; ++i) {
    trail->transform().setPosition({0.1f * static_cast<float>(i), 0, 0});
    frames(1);
  }
  // 1.9 units in 0.1 steps with points at least 0.5 apart: 0, 0.5, 1.0, 1.5.
  EXPECT_EQ(trail->pointCount(), 4);
  const eng::LineItem item = trail->toLineItem();
  ASSERT_EQ(item.points.size(), 5u);  // plus the live head at the object
  // The object stands 0.4 past the last stored point, too near for a new one. The head closes that
  // gap, so the drawn trail still reaches the object.
  EXPECT_EQ(item.points.back(), Vec3(1.9f, 0, 0));
  EXPECT_LT(item.widths.front(), item.widths.back());  // the tail narrows to endWidth
  EXPECT_LT(item.colors.front().w, item.colors.back().w);
  frames(40);  // standing still for longer than `time`
  // The old points have aged out and a single one is left, which is too few to draw a line.
  EXPECT_EQ(trail->pointCount(), 1);
  EXPECT_TRUE(trail->toLineItem().points.empty());
}

TEST_F(LineAndTrailTest, ReenablingStartsAFreshTrail) {
  auto* trail = addTo<eng::TrailRenderer>("marble");
  // Steps of one unit are well over this spacing, so each of the five frames stores a point.
  trail->minVertexDistance = 0.1f;
  for (int i = 0; i < 5; ++i) {
    trail->transform().setPosition({static_cast<float>(i), 0, 0});
    frames(1);
  }
  ASSERT_EQ(trail->pointCount(), 5);
  trail->gameObject().setActive(false);
  trail->transform().setPosition({540, 0, 0});  // a teleport while hidden
  trail->gameObject().setActive(true);
  // The old points must be gone before the next frame runs. Otherwise a segment would stretch from
  // x = 4 to x = 540.
  EXPECT_EQ(trail->pointCount(), 0);
  frames(1);
  EXPECT_EQ(trail->pointCount(), 1);
}

TEST_F(LineAndTrailTest, NotEmittingAddsNothing) {
  auto* trail = addTo<eng::TrailRenderer>("marble");
  trail->emitting = false;
  for (int i = 0; i < 5; ++i) {
    trail->transform().setPosition({static_cast<float>(i), 0, 0});
    frames(1);
  }
  EXPECT_EQ(trail->pointCount(), 0);
}

}  // namespace
