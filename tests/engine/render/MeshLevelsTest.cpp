// Levels of detail: the level picked for a size on screen and the one shown last
// frame (coarser only past a margin, finer at once), and the built-in round shapes'
// levels, whose edges stay within a pixel or two of the true surface up to the
// largest size their level is used at.
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveLevels.h"
#include "engine/render/Primitives.h"

namespace {

using eng::MeshLevels;

constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// Four levels used up to 100, 40 and 10 pixels; coarser ones need 80, 32 and 8.
MeshLevels fourLevels() {
  MeshLevels l;
  for (float limit : {kUnbounded, 100.0f, 40.0f, 10.0f}) l.levels.push_back({nullptr, limit});
  return l;
}

struct ChoiceCase {
  std::string name;
  float pixelRadius;
  int previous;
  int chosen;
};

class MeshLevelChoiceTest : public testing::TestWithParam<ChoiceCase> {};

TEST_P(MeshLevelChoiceTest, PicksTheCoarsestThatFits) {
  const ChoiceCase& c = GetParam();
  EXPECT_EQ(eng::chooseMeshLevel(fourLevels(), c.pixelRadius, c.previous), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MeshLevelChoiceTest,
    testing::Values(
        // Not shown last frame: no margin.
        ChoiceCase{"large", 500, -1, 0}, ChoiceCase{"justAboveTheFirstLimit", 100.5f, -1, 0},
        ChoiceCase{"onTheFirstLimit", 100, -1, 1}, ChoiceCase{"middling", 20, -1, 2}, ChoiceCase{"tiny", 0.5f, -1, 3},
        ChoiceCase{"unbounded", kUnbounded, -1, 0},
        ChoiceCase{"notANumber", std::numeric_limits<float>::quiet_NaN(), 2, 0},
        // Shrinking: the shown level holds until the size is below 0.8 of the next limit.
        ChoiceCase{"shrinkingInsideTheMargin", 35, 1, 1}, ChoiceCase{"shrinkingPastTheMargin", 31, 1, 2},
        ChoiceCase{"shrinkingAcrossTwoLevels", 7, 1, 3}, ChoiceCase{"smallHoldsItsLevel", 9, 2, 2},
        ChoiceCase{"fromTheFinestEachMarginApplies", 81, 0, 0},
        // Growing: a finer level is taken as soon as the size passes the limit.
        ChoiceCase{"growingPastTheLimit", 41, 2, 1}, ChoiceCase{"growingFarPastIt", 300, 3, 0},
        ChoiceCase{"growingInsideTheLimit", 39, 2, 2}),
    [](const auto& info) { return info.param.name; });

TEST(MeshLevelChoice, SizeWobblingOnALimitShowsOneLevel) {
  const MeshLevels levels = fourLevels();
  int shown = eng::chooseMeshLevel(levels, 41, -1);
  for (float size : {39.0f, 41.0f, 39.5f, 40.5f, 38.0f}) {
    shown = eng::chooseMeshLevel(levels, size, shown);
    EXPECT_EQ(shown, 1) << size;
  }
}

TEST(MeshLevelChoice, SingleLevelIsAlwaysIt) {
  const MeshLevels one{{{nullptr, kUnbounded}}};
  EXPECT_EQ(eng::chooseMeshLevel(one, 0.1f, -1), 0);
  EXPECT_EQ(eng::chooseMeshLevel(one, 1e6f, 0), 0);
}

// Signed distance to each shape's true surface at its default size.
float sphereSurface(glm::vec3 p) { return glm::length(p) - 0.5f; }
float capsuleSurface(glm::vec3 p) { return glm::length(p - glm::vec3(0, glm::clamp(p.y, -0.5f, 0.5f), 0)) - 0.5f; }
float cylinderSurface(glm::vec3 p) {
  const glm::vec2 d{glm::length(glm::vec2(p.x, p.z)) - 0.5f, std::abs(p.y) - 1.0f};
  return std::min(std::max(d.x, d.y), 0.0f) + glm::length(glm::max(d, 0.0f));
}
float roundedBlockSurface(glm::vec3 p) {
  const glm::vec3 q = glm::abs(p) - glm::vec3(0.4f);
  return glm::length(glm::max(q, 0.0f)) + std::min(std::max({q.x, q.y, q.z}), 0.0f) - 0.1f;
}

struct ShapeCase {
  std::string name;
  std::function<MeshLevels()> levels;
  std::function<eng::MeshData()> finest;
  std::function<float(glm::vec3)> surface;
};

class ShapeLevelsTest : public testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeLevelsTest, FinestIsTheDefaultShapeAndEachLevelIsCoarserForSmallerSizes) {
  const MeshLevels l = GetParam().levels();
  ASSERT_GE(l.levels.size(), 3u);
  EXPECT_EQ(l.levels[0].mesh->indices, GetParam().finest().indices);
  EXPECT_EQ(l.levels[0].mesh->positions, GetParam().finest().positions);
  EXPECT_EQ(l.levels[0].maxPixelRadius, kUnbounded);
  for (std::size_t i = 1; i < l.levels.size(); ++i) {
    EXPECT_LT(l.levels[i].mesh->indices.size(), l.levels[i - 1].mesh->indices.size()) << i;
    EXPECT_LT(l.levels[i].maxPixelRadius, l.levels[i - 1].maxPixelRadius) << i;
    EXPECT_GT(l.levels[i].maxPixelRadius, 1.0f) << i;
    EXPECT_EQ(eng::validateMesh(*l.levels[i].mesh), "") << i;
  }
}

TEST_P(ShapeLevelsTest, EdgesStayWithinAPixelOfTheSurfaceUpToTheirLimit) {
  const MeshLevels l = GetParam().levels();
  const float bound = eng::boundingSphere(eng::meshBounds(*l.levels[0].mesh)).radius;
  for (std::size_t i = 1; i < l.levels.size(); ++i) {
    const eng::MeshData& m = *l.levels[i].mesh;
    const float pixelsPerUnit = l.levels[i].maxPixelRadius / bound;
    float worst = 0;
    for (std::size_t t = 0; t < m.indices.size(); t += 3)
      for (int e = 0; e < 3; ++e) {
        const glm::vec3 mid = (m.positions[m.indices[t + e]] + m.positions[m.indices[t + (e + 1) % 3]]) * 0.5f;
        worst = std::max(worst, std::abs(GetParam().surface(mid)) * pixelsPerUnit);
      }
    // A pixel is the aim for edges round a ring; a cell's diagonal strays up to
    // twice as far. Far less would mean the level is kept from sizes it would suit.
    EXPECT_LE(worst, 2.0f) << "level " << i;
    EXPECT_GT(worst, 0.4f) << "level " << i << " could be used at larger sizes";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeLevelsTest,
    testing::Values(ShapeCase{"sphere", eng::primitives::sphereLevels, [] { return eng::primitives::sphere(); },
                              sphereSurface},
                    ShapeCase{"capsule", eng::primitives::capsuleLevels, [] { return eng::primitives::capsule(); },
                              capsuleSurface},
                    ShapeCase{"cylinder", eng::primitives::cylinderLevels, [] { return eng::primitives::cylinder(); },
                              cylinderSurface},
                    ShapeCase{"roundedBlock", eng::primitives::roundedBlockLevels,
                              [] { return eng::primitives::roundedBlock(); }, roundedBlockSurface}),
    [](const auto& info) { return info.param.name; });

TEST(MeshAsset, RoundBuiltInsCarryLevelsAndNewGeometryDropsThem) {
  for (const char* name : {"Sphere", "Capsule", "Cylinder", "RoundedCube"}) {
    auto mesh = eng::Mesh::load(name);
    auto* m = static_cast<eng::Mesh*>(mesh.get());
    ASSERT_TRUE(m && m->levels()) << name;
    EXPECT_EQ(m->data(), m->levels()->levels.front().mesh) << name;
    m->setData(std::make_shared<const eng::MeshData>(eng::primitives::box()));
    EXPECT_FALSE(m->levels()) << name;
  }
  for (const char* name : {"Cube", "Plane", "Quad", "Gem"}) {
    auto mesh = eng::Mesh::load(name);
    EXPECT_FALSE(static_cast<eng::Mesh*>(mesh.get())->levels()) << name;
  }
}

}  // namespace
