#include "src/stage/TubePassage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace game::tube {
namespace {

// A ring of hazards `halfArc` wide either side, `count` of them from `first` degrees, `step` apart, at depth z.
std::vector<HazardSpan> ring(float first, float step, int count, float halfArc, float z, int firstElement = 0) {
  std::vector<HazardSpan> out;
  for (int i = 0; i < count; ++i)
    out.push_back({first + step * static_cast<float>(i), halfArc, z - 0.5f, z + 0.5f, firstElement + i});
  return out;
}

std::vector<HazardSpan> join(std::vector<HazardSpan> a, const std::vector<HazardSpan>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct PassageCase {
  const char* what;
  std::vector<HazardSpan> spans;
  std::optional<float> blockedAt;  // the depth the ring closes at; nothing when passable
};

void PrintTo(const PassageCase& c, std::ostream* os) { *os << c.what; }

class Passage : public ::testing::TestWithParam<PassageCase> {};

TEST_P(Passage, ClosesOnlyWhereNoArcIsWideEnoughForTheCar) {
  const PassageCase& c = GetParam();
  const std::optional<Blockage> b = firstBlockage(c.spans, carArcDegrees());
  ASSERT_EQ(b.has_value(), c.blockedAt.has_value()) << (b ? b->widestGap : 360.0f);
  if (!b) return;
  EXPECT_NEAR(b->z, *c.blockedAt, 1e-4f);
  EXPECT_LT(b->widestGap, carArcDegrees());
  EXPECT_FALSE(b->elements.empty());
}

// The car needs about 16.6 degrees: a marble's 11.6 alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Rings, Passage,
    ::testing::Values(
        PassageCase{"empty course", {}, std::nullopt},
        PassageCase{"a ring with one 60-degree opening", ring(30, 30, 10, 15, 20), std::nullopt},
        PassageCase{"a closed ring", ring(0, 30, 12, 15, 20), 19.0f},
        PassageCase{"one piece round the axis", {{0, 180, 40, 41, 0}}, 39.5f},
        PassageCase{"a gap a marble fits but not the car", ring(0, 30, 12, 9, 20), 19.0f},
        PassageCase{"a gap just wide enough for the car", ring(0, 30, 12, 6.5f, 20), std::nullopt},
        PassageCase{"the only gap across 0 degrees, wide enough", ring(30, 30, 11, 15, 5), std::nullopt},
        PassageCase{"the only gap across 0 degrees, too narrow", join(ring(30, 30, 11, 15, 5), {{0, 6, 4.5f, 5.5f, 11}}),
                    4.0f},
        PassageCase{"an arc over 0 degrees closes the last gap", join(ring(30, 30, 11, 15, 5), {{355, 20, 5, 5, 11}}),
                    4.5f},
        PassageCase{"two half rings far apart in depth", join(ring(0, 30, 6, 15, 20), ring(180, 30, 6, 15, 30, 6)),
                    std::nullopt},
        PassageCase{"two half rings closer than a marble", join(ring(0, 30, 6, 15, 20), ring(180, 30, 6, 15, 21.5f, 6)),
                    20.5f}));

struct PlacementCase {
  float angle;     // degrees round the tube, as the layout generator places pieces
  float expected;  // what angleAround reads back
};

class AngleAround : public ::testing::TestWithParam<PlacementCase> {};

// A piece on the wall reads back at the angle it was placed at, whatever its lift.
TEST_P(AngleAround, ReadsTheAngleAPieceWasPlacedAt) {
  const PlacementCase c = GetParam();
  for (float lift : {0.5f, 2.0f}) {
    const float r = kAxisY - lift;
    const float rad = glm::radians(c.angle);
    const eng::Vec3 p{r * std::sin(rad), kAxisY - r * std::cos(rad), 10.0f};
    EXPECT_NEAR(angleAround(p), c.expected, 1e-3f) << c.angle << " at lift " << lift;
  }
}

INSTANTIATE_TEST_SUITE_P(Angles, AngleAround,
                         ::testing::Values(PlacementCase{0, 0}, PlacementCase{90, 90}, PlacementCase{180, 180},
                                           PlacementCase{270, 270}, PlacementCase{-30, 330}, PlacementCase{390, 30}));

TEST(HazardSpan, ScalesWithThePieceAndNarrowsWithDistanceFromTheAxis) {
  const HazardFootprint spike = *hazardFootprint("rr_spike");
  const HazardSpan onWall = spanOf(spike, {0, 0.6f, 50}, eng::Vec3(1), 3);
  const HazardSpan wide = spanOf(spike, {0, 0.6f, 50}, {3, 1, 2}, 3);
  const HazardSpan nearAxis = spanOf(spike, {0, 4.0f, 50}, eng::Vec3(1), 3);
  EXPECT_EQ(onWall.element, 3);
  EXPECT_NEAR(onWall.centre, 0, 1e-4f);
  EXPECT_GT(wide.halfArc, 2.5f * onWall.halfArc);
  EXPECT_NEAR(wide.zMax - wide.zMin, 2 * (onWall.zMax - onWall.zMin), 1e-4f);
  EXPECT_GT(nearAxis.halfArc, onWall.halfArc);
  // A piece wider than its distance from the axis reaches across it.
  EXPECT_EQ(spanOf(*hazardFootprint("rr_elecWall"), {0, kAxisY, 5}, eng::Vec3(1), 0).halfArc, 180.0f);
}

// A chaser's pivot rides the axis: what closes the tube is its body on the
// wall at the chaser's roll, not a piece standing across the axis.
TEST(HazardSpan, AChaserClosesTheArcOfItsBodyAtItsRoll) {
  const HazardFootprint chaser = *hazardFootprint("rr_carChaserBox");
  for (float roll : {0.0f, 90.0f, 200.0f, 315.0f}) {
    const eng::Vec3 body = bodyPosition(chaser, {0, kAxisY, 40}, {0, 0, roll});
    const HazardSpan s = spanOf(chaser, body, eng::Vec3(1), 0);
    EXPECT_NEAR(std::hypot(body.x, kAxisY - body.y), chaser.bodyBelowPivot, 1e-4f) << roll;
    EXPECT_NEAR(s.centre, roll, 1e-3f) << roll;
    EXPECT_LT(s.halfArc, 10.0f) << roll;
    EXPECT_NEAR(body.z, 40, 1e-4f) << roll;
  }
  // Pieces that sit on the wall stand where they are placed.
  const HazardFootprint spike = *hazardFootprint("rr_spike");
  EXPECT_EQ(bodyPosition(spike, {1, 0.6f, 50}, {0, 0, 30}), eng::Vec3(1, 0.6f, 50));
}

// An electric-wall trigger rides the axis; its wall rises 36 further on and
// closes the half of the tube on the trigger's side.
TEST(HazardSpan, AnElectricWallTriggerClosesHalfTheTubeAheadOnItsSide) {
  const HazardFootprint trigger = *hazardFootprint("rr_elecWallLoader");
  for (float roll : {0.0f, 90.0f, 270.0f}) {
    const HazardSpan s = spanOf(trigger, bodyPosition(trigger, {0, kAxisY, 100}, {0, 0, roll}), eng::Vec3(1), 0);
    EXPECT_NEAR(s.centre, roll, 1e-3f) << roll;
    EXPECT_EQ(s.halfArc, 90.0f) << roll;
    EXPECT_NEAR(s.zMin, 135.8f, 1e-3f) << roll;
    EXPECT_NEAR(s.zMax, 136.2f, 1e-3f) << roll;
  }
  // Two walls at the same depth on opposite sides close the tube; on one side they leave the other half.
  const auto wallAt = [&](float roll, int element) {
    return spanOf(trigger, bodyPosition(trigger, {0, kAxisY, 100}, {0, 0, roll}), eng::Vec3(1), element);
  };
  EXPECT_FALSE(firstBlockage({wallAt(0, 0), wallAt(10, 1)}, carArcDegrees()).has_value());
  EXPECT_TRUE(firstBlockage({wallAt(0, 0), wallAt(180, 1)}, carArcDegrees()).has_value());
}

TEST(HazardSpan, PiecesThatDoNotBreakTheMarbleCloseNothing) {
  for (const char* harmless : {"rr_block_meadow", "rr_gem", "rr_GemBox", "rr_jumpRamp"})
    EXPECT_FALSE(hazardFootprint(harmless).has_value()) << harmless;
}

bool carriesEnemyTag(const nlohmann::json& object) {
  if (object.value("tag", "") == "enemy") return true;
  for (const nlohmann::json& child : object.value("children", nlohmann::json::array()))
    if (carriesEnemyTag(child)) return true;
  return false;
}

// An electric-wall trigger is harmless itself but raises a deadly wall ahead.
bool raisesAWall(const nlohmann::json& object) {
  for (const nlohmann::json& c : object.value("components", nlohmann::json::array()))
    if (c.value("type", "") == "rr_elecWallLoader") return true;
  return false;
}

// A new run hazard without a footprint would pass the checker however it closes the tube.
TEST(HazardSpan, EveryRunTemplateThatBreaksTheMarbleHasAFootprint) {
  const std::filesystem::path folder = std::filesystem::path(GLINTRUN_SOURCE_DIR) / "assets" / "templates";
  int hazards = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().stem().string();
    if (!name.starts_with("rr_") || entry.path().extension() != ".json") continue;
    std::ifstream in(entry.path());
    const nlohmann::json object = nlohmann::json::parse(in);
    const bool deadly = carriesEnemyTag(object) || raisesAWall(object);
    EXPECT_EQ(hazardFootprint(name).has_value(), deadly) << name;
    hazards += deadly ? 1 : 0;
  }
  EXPECT_GT(hazards, 0) << "no run hazard found under " << folder;
}

}  // namespace
}  // namespace game::tube
