// Procedural meshes: sound data, unit normals, triangles that face the way their
// normals say (clockwise from the front), the expected extents, and closed shapes
// enclosing about the volume they should.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/Primitives.h"

namespace {

using eng::MeshData;
namespace prim = eng::primitives;

// How a shape's triangles must face: away from its centre, towards the z axis, along +y, or along
// -z.
enum class Facing { Outward, Inward, Up, Back };

// min and max are the expected bounds; the facing test also takes their midpoint as the shape's
// centre.
struct PrimitiveCase {
  std::string name;
  std::function<MeshData()> make;
  Facing facing;
  glm::vec3 min;
  glm::vec3 max;
  // googletest finds this by argument lookup and prints the name instead of the struct's raw
  // bytes.
  friend void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }
};

// Sum of signed tetrahedra against the origin: the enclosed volume when every
// triangle faces outwards, negative when they face in, off when there are holes.
float signedVolume(const MeshData& m) {
  // Summed in double because a finely divided shape adds many small terms. A unit box has 12
  // triangles; for each, a has 0.5 along the face normal and the cross product has length 1, so
  // each adds 0.5 / 6 and the total is 1.
  double v = 0;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    // cross(b - a, c - a) is the front normal in the engine's convention.
    v += glm::dot(a, glm::cross(b - a, c - a)) / 6.0;
  }
  return static_cast<float>(v);
}

const float kPi = glm::pi<float>();

class PrimitiveTest : public testing::TestWithParam<PrimitiveCase> {};

TEST_P(PrimitiveTest, IsValidWithUnitNormals) {
  const MeshData m = GetParam().make();
  // validateMesh() returns a message, and an empty one means the mesh is sound.
  EXPECT_EQ(eng::validateMesh(m), "");
  // The loops over triangles would pass without checking anything if the mesh were empty.
  ASSERT_FALSE(m.indices.empty());
  ASSERT_EQ(m.subMeshes.size(), 1u);
  EXPECT_EQ(m.subMeshes[0].indexCount, m.indices.size());
  for (const glm::vec3& n : m.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
}

TEST_P(PrimitiveTest, TrianglesFaceTheirNormalsAndTheRightWay) {
  const PrimitiveCase& c = GetParam();
  const MeshData m = c.make();
  // For these convex outward shapes the line from the centre to a triangle's middle leaves through
  // its front, so the sign of a dot product is enough to tell the facing.
  const glm::vec3 centre = (c.min + c.max) * 0.5f;
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    const std::uint32_t ia = m.indices[t], ib = m.indices[t + 1], ic = m.indices[t + 2];
    const glm::vec3 a = m.positions[ia], b = m.positions[ib], c3 = m.positions[ic];
    const glm::vec3 front = glm::cross(b - a, c3 - a);
    // The cross product is twice the triangle's area, so zero length means its corners coincide or
    // lie on a line, and the direction checks below would be meaningless.
    ASSERT_GT(glm::length(front), 0.0f) << "degenerate triangle " << t / 3;
    // The sum is not normalised because only the sign of the dot product matters.
    const glm::vec3 n = m.normals[ia] + m.normals[ib] + m.normals[ic];
    ASSERT_GT(glm::dot(front, n), 0.0f) << "triangle " << t / 3 << " winds against its normals";
    const glm::vec3 mid = (a + b + c3) / 3.0f;
    switch (c.facing) {
      case Facing::Outward: ASSERT_GT(glm::dot(front, mid - centre), 0.0f) << "triangle " << t / 3; break;
      case Facing::Inward: {
        // The tube runs along z, so the distance along it is dropped and only the direction away
        // from the axis counts.
        const glm::vec3 radial{mid.x, mid.y, 0.0f};
        ASSERT_LT(glm::dot(front, radial), 0.0f) << "triangle " << t / 3;
        // The stored normal is checked apart from the winding, since lighting uses the one and
        // culling the other.
        ASSERT_LT(glm::dot(m.normals[ia], glm::vec3(m.positions[ia].x, m.positions[ia].y, 0)), 0.0f);
        break;
      }
      case Facing::Up: ASSERT_GT(front.y, 0.0f); break;
      case Facing::Back: ASSERT_LT(front.z, 0.0f); break;
    }
  }
}

TEST_P(PrimitiveTest, SpansTheExpectedBounds) {
  const PrimitiveCase& c = GetParam();
  const eng::MeshBounds b = eng::meshBounds(c.make());
  // One comparison per axis, so a failure names the axis that is off.
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.min[i], c.min[i], 1e-4f) << "axis " << i;
    EXPECT_NEAR(b.max[i], c.max[i], 1e-4f) << "axis " << i;
  }
}

// The bounds are compared to 1e-4, so the round shapes need vertices right on their extremes and
// not just near them; 16 sides let the tube reach 2 in both directions of x and y. The last
// argument names each test, and googletest accepts only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Primitives, PrimitiveTest,
    testing::Values(
        PrimitiveCase{"box", [] { return prim::box(); }, Facing::Outward, glm::vec3(-0.5f), glm::vec3(0.5f)},
        PrimitiveCase{"wideBox", [] { return prim::box({2, 1, 4}); }, Facing::Outward, {-1, -0.5f, -2}, {1, 0.5f, 2}},
        PrimitiveCase{"sphere", [] { return prim::sphere(); }, Facing::Outward, glm::vec3(-0.5f), glm::vec3(0.5f)},
        PrimitiveCase{"cylinder", [] { return prim::cylinder(); }, Facing::Outward, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        PrimitiveCase{"capsule", [] { return prim::capsule(); }, Facing::Outward, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
        PrimitiveCase{"gem", [] { return prim::gem(0.5f, 1.0f, 4); }, Facing::Outward, glm::vec3(-0.5f),
                      glm::vec3(0.5f)},
        PrimitiveCase{"roundedBlock", [] { return prim::roundedBlock({2, 1, 1}, 0.2f, 4); }, Facing::Outward,
                      {-1, -0.5f, -0.5f}, {1, 0.5f, 0.5f}},
        PrimitiveCase{"plane", [] { return prim::plane(); }, Facing::Up, {-5, 0, -5}, {5, 0, 5}},
        PrimitiveCase{"quad", [] { return prim::quad(); }, Facing::Back, {-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}},
        PrimitiveCase{"tube", [] { return prim::tube(2.0f, 6.0f, 16, 3); }, Facing::Inward, {-2, -2, 0}, {2, 2, 6}}),
    [](const auto& info) { return info.param.name; });

// The 2 unit height less two caps of 0.5 leaves a cylinder 1 high, and the caps together make one
// sphere of radius 0.5: about 0.785 + 0.524 = 1.309.
const float kCapsuleVolume = kPi * 0.25f * 1.0f + 4.0f / 3.0f * kPi * 0.125f;
// The inner 1.6 x 0.6 x 0.6 box swept by a 0.2 sphere.
const float kRoundedBlockVolume = 1.6f * 0.6f * 0.6f + 2 * 0.2f * (1.6f * 0.6f * 2 + 0.36f) +
                                  kPi * 0.04f * (1.6f + 0.6f + 0.6f) + 4.0f / 3.0f * kPi * 0.008f;

struct VolumeCase {
  std::string name;
  std::function<MeshData()> make;
  float volume;
  float tolerance;  // relative; faceting makes curved shapes a little smaller
  friend void PrintTo(const VolumeCase& c, std::ostream* os) { *os << c.name; }
};

class ClosedPrimitiveTest : public testing::TestWithParam<VolumeCase> {};

// A hole or an inward-wound patch changes the signed volume.
TEST_P(ClosedPrimitiveTest, EnclosesItsVolume) {
  // The tolerance is relative: 0.03 on the capsule's 1.309 allows about 0.04 either way.
  EXPECT_NEAR(signedVolume(GetParam().make()), GetParam().volume, GetParam().volume * GetParam().tolerance);
}

// Flat-sided shapes must match almost exactly, curved ones within 1 to 3 percent. The four-sided
// gem is an octahedron: its middle square has diagonals of 1 and area 0.5, and 0.5 x height 1 / 3
// = 1/6.
INSTANTIATE_TEST_SUITE_P(
    Primitives, ClosedPrimitiveTest,
    testing::Values(VolumeCase{"box", [] { return prim::box(); }, 1.0f, 1e-5f},
                    VolumeCase{"wideBox", [] { return prim::box({2, 1, 4}); }, 8.0f, 1e-5f},
                    VolumeCase{"sphere", [] { return prim::sphere(); }, 4.0f / 3.0f * kPi * 0.125f, 0.03f},
                    VolumeCase{"cylinder", [] { return prim::cylinder(); }, kPi * 0.25f * 2.0f, 0.02f},
                    VolumeCase{"capsule", [] { return prim::capsule(); }, kCapsuleVolume, 0.03f},
                    VolumeCase{"octahedron", [] { return prim::gem(0.5f, 1.0f, 4); }, 1.0f / 6.0f, 1e-4f},
                    VolumeCase{"roundedBlock", [] { return prim::roundedBlock({2, 1, 1}, 0.2f, 4); },
                               kRoundedBlockVolume, 0.01f}),
    [](const auto& info) { return info.param.name; });

TEST(Primitives, BoxHasFourVerticesPerFace) {
  const MeshData m = prim::box();
  EXPECT_EQ(m.positions.size(), 24u);
  // Six faces of two triangles. Corners are not shared between faces, because each face needs its
  // own normal there.
  EXPECT_EQ(m.indices.size(), 36u);
}

TEST(Primitives, RoundedBlockWithoutRadiusIsABox) {
  const MeshData m = prim::roundedBlock(glm::vec3(1), 0.0f, 3);
  // Zero radius would shrink the rounded strips to nothing; 36 indices, as for a plain box, show
  // that they are left out despite the 3 segments asked for.
  EXPECT_EQ(m.indices.size(), 36u);
  EXPECT_NEAR(signedVolume(m), 1.0f, 1e-5f);
}

TEST(Primitives, RoundedBlockRadiusIsClampedToTheThinnestSide) {
  // A radius larger than half the 0.4 side would fold the block inside out.
  const MeshData m = prim::roundedBlock({2, 0.4f, 2}, 5.0f, 3);
  EXPECT_EQ(eng::validateMesh(m), "");
  const eng::MeshBounds b = eng::meshBounds(m);
  // The radius must come down to at most 0.2, half the thin side, or the block would grow past its
  // 0.4 thickness.
  EXPECT_NEAR(b.max.y - b.min.y, 0.4f, 1e-4f);
  // An inside-out block would have a negative volume.
  EXPECT_GT(signedVolume(m), 0.0f);
}

TEST(Primitives, TubeNormalsPointAtTheAxis) {
  const MeshData m = prim::tube(3.0f, 10.0f, 12, 2);
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    // Negating x and y and dropping z points from the vertex straight at the z axis. The radius of
    // 3 keeps this from being a zero vector.
    const glm::vec3 toAxis = glm::normalize(glm::vec3(-m.positions[i].x, -m.positions[i].y, 0));
    EXPECT_NEAR(glm::dot(m.normals[i], toAxis), 1.0f, 1e-4f) << "vertex " << i;
  }
}

TEST(Primitives, SegmentCountsBelowTheMinimumStillMakeClosedShapes) {
  // Counts of 0 or 1 cannot enclose anything, so the builders have to raise them to a workable
  // minimum.
  for (const MeshData& m : {prim::sphere(0.5f, 0, 0), prim::cylinder(2, 0.5f, 1), prim::capsule(2, 0.5f, 0, 0),
                            prim::gem(0.5f, 1, 1)}) {
    EXPECT_EQ(eng::validateMesh(m), "");
    // A shape collapsed to a sheet or a line would give zero here.
    EXPECT_GT(signedVolume(m), 0.0f);
  }
}

}  // namespace
