// Combining meshes: vertices land in world space, sub-meshes follow the requested
// grouping, mirrored pieces keep facing outwards and broken entries are skipped.
#include <array>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/MeshCombine.h"
#include "engine/render/Primitives.h"

namespace {

using eng::CombineEntry;
using eng::MeshData;

// Combines boxes and spheres placed by matrices and checks the resulting mesh by its geometry
// rather than against stored output. The main tool is the signed volume, summed over the
// tetrahedra between the origin and each triangle. For a closed mesh it does not depend on where
// the mesh stands, and it is positive when the triangles wind outwards, so one number reveals
// lost, doubled or inside-out pieces. Counts and offsets rest on the built-in box having 24
// vertices, 36 indices and a volume of 1.
float signedVolume(const MeshData& m, eng::SubMesh range) {
  double v = 0;
  for (std::uint32_t t = range.indexStart; t < range.indexStart + range.indexCount; t += 3) {
    const glm::vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
    v += glm::dot(a, glm::cross(b - a, c - a)) / 6.0;
  }
  return static_cast<float>(v);
}

// Scales first and moves second, so p is where the mesh's origin lands whatever the scale.
glm::mat4 at(glm::vec3 p, glm::vec3 scale = glm::vec3(1)) {
  return glm::scale(glm::translate(glm::mat4(1), p), scale);
}

TEST(MeshCombine, VerticesAreInWorldSpace) {
  const MeshData box = eng::primitives::box();
  const glm::mat4 turn = glm::rotate(glm::mat4(1), glm::radians(90.0f), glm::vec3(0, 1, 0));
  // The turn stands on the right and so acts first: the second box spins about its own centre and
  // is then lifted by 5.
  const std::array entries{CombineEntry{&box, at({10, 0, 0})}, CombineEntry{&box, at({0, 5, 0}) * turn}};
  const MeshData out = eng::combineMeshes(entries);
  ASSERT_EQ(out.positions.size(), 48u);
  ASSERT_EQ(out.indices.size(), 72u);
  EXPECT_EQ(eng::validateMesh(out), "");
  for (std::size_t i = 0; i < 24; ++i) {
    EXPECT_EQ(out.positions[i], box.positions[i] + glm::vec3(10, 0, 0));
    // A +90 degree turn about y takes +z to +x, and so a -z face normal to -x.
    const glm::vec3 turned{box.normals[i].z, box.normals[i].y, -box.normals[i].x};
    EXPECT_NEAR(glm::distance(out.normals[24 + i], turned), 0.0f, 1e-5f);
  }
  // Index 36 is the first of the second box. It must be raised by the 24 vertices of the first
  // box, or it would draw that box again.
  EXPECT_EQ(out.indices[36], 24u + box.indices[0]);
}

TEST(MeshCombine, NonUniformScaleTransformsNormalsByTheInverseTranspose) {
  const MeshData sphere = eng::primitives::sphere();
  const std::array entries{CombineEntry{&sphere, at({0, 0, 0}, {4, 1, 1})}};
  const MeshData out = eng::combineMeshes(entries);
  // The sphere becomes the ellipsoid (x/2)^2 + (y/0.5)^2 + (z/0.5)^2 = 1, whose
  // normal at p is along (x/4, 4y, 4z).
  for (std::size_t i = 0; i < out.positions.size(); ++i) {
    const glm::vec3 p = out.positions[i];
    // Moving normals by the matrix itself would tilt them the wrong way. Where the sphere's normal
    // has equal x and y, the stretch by 4 in x must give the direction (1/4, 1), while the plain
    // matrix would give (4, 1).
    const glm::vec3 expected = glm::normalize(glm::vec3(p.x / 4.0f, 4.0f * p.y, 4.0f * p.z));
    ASSERT_NEAR(glm::distance(out.normals[i], expected), 0.0f, 1e-4f) << "vertex " << i;
  }
}

// One target per entry, and the index count expected in each sub-mesh of the result.
struct GroupingCase {
  bool merge;
  std::vector<int> targets;
  std::vector<std::uint32_t> expectedCounts;
  friend void PrintTo(const GroupingCase& c, std::ostream* os) {
    *os << (c.merge ? "merged" : "grouped") << " into " << c.expectedCounts.size();
  }
};

class MeshCombineGroupingTest : public testing::TestWithParam<GroupingCase> {};

// Targets say which sub-mesh of the result an entry goes into, and merging ignores them.
TEST_P(MeshCombineGroupingTest, SubMeshesFollowTargets) {
  const MeshData box = eng::primitives::box();
  std::vector<CombineEntry> entries;
  for (std::size_t i = 0; i < GetParam().targets.size(); ++i)
    entries.push_back({&box, at({2.0f * static_cast<float>(i), 0, 0}), -1, GetParam().targets[i]});
  const MeshData out = eng::combineMeshes(entries, GetParam().merge);
  ASSERT_EQ(out.subMeshes.size(), GetParam().expectedCounts.size());
  for (std::size_t s = 0; s < out.subMeshes.size(); ++s) {
    EXPECT_EQ(out.subMeshes[s].indexCount, GetParam().expectedCounts[s]) << "sub-mesh " << s;
    if (out.subMeshes[s].indexCount) {
      // Each box has 36 indices and a volume of 1, so 72 indices must enclose 2. The boxes stand 2
      // apart and do not touch.
      EXPECT_NEAR(signedVolume(out, out.subMeshes[s]), static_cast<float>(out.subMeshes[s].indexCount / 36), 1e-4f);
    }
  }
  EXPECT_EQ(eng::validateMesh(out), "");
}

// Merged, three boxes make one range of 108. Targets 1, 0, 1 put one box in sub-mesh 0 and two in
// sub-mesh 1. Targets 0 and 2 leave an empty sub-mesh 1 in between, because closing the gap would
// shift the numbers that materials are matched by.
INSTANTIATE_TEST_SUITE_P(Grouping, MeshCombineGroupingTest,
                         testing::Values(GroupingCase{true, {0, 1, 2}, {108}},
                                         GroupingCase{false, {1, 0, 1}, {36, 72}},
                                         GroupingCase{false, {0, 2}, {36, 0, 36}}));

// Both parts keep the default target, so they share one sub-mesh of 72 indices even without
// merging. Picking sub-mesh 0 of that mesh then has to bring both boxes along.
TEST(MeshCombine, PicksOneSubMeshOfAnEntry) {
  const MeshData box = eng::primitives::box();
  const std::array parts{CombineEntry{&box, at({0, 0, 0})}, CombineEntry{&box, at({0, 3, 0})}};
  const MeshData twoPart = eng::combineMeshes(parts, false);
  ASSERT_EQ(twoPart.subMeshes.size(), 1u);
  const std::array pick{CombineEntry{&twoPart, glm::mat4(1), 0}};
  EXPECT_EQ(eng::combineMeshes(pick).indices.size(), 72u);
}

// A scale of -1 on one axis reverses the winding. Unless each triangle's order is swapped back,
// the volume comes out as -1 and the faces would be culled from outside.
TEST(MeshCombine, MirroredPiecesStillFaceOutwards) {
  const MeshData box = eng::primitives::box();
  const std::array entries{CombineEntry{&box, at({0, 0, 0}, {-1, 1, 1})}};
  const MeshData out = eng::combineMeshes(entries);
  EXPECT_NEAR(signedVolume(out, out.subMeshes[0]), 1.0f, 1e-5f);
}

TEST(MeshCombine, SkipsBrokenEntriesWithAnError) {
  const MeshData box = eng::primitives::box();
  MeshData broken = box;
  broken.indices[0] = 999;
  eng::log::LogCapture capture;
  // In order: no mesh, an index of 999 among 24 vertices, a sub-mesh the box does not have, a
  // target far too large, and one good box. Merging is off below because a merge would not look at
  // the target.
  const std::array entries{CombineEntry{nullptr}, CombineEntry{&broken}, CombineEntry{&box, glm::mat4(1), 3},
                           CombineEntry{&box, glm::mat4(1), -1, 100000}, CombineEntry{&box, at({1, 0, 0})}};
  const MeshData out = eng::combineMeshes(entries, false);
  // Skipped entries leave no vertices behind, so the good box starts at position 0.
  EXPECT_EQ(out.positions.size(), 24u);
  EXPECT_EQ(out.positions[0], box.positions[0] + glm::vec3(1, 0, 0));
  EXPECT_EQ(out.subMeshes.size(), 1u);
  for (const char* entry : {"entry 0", "entry 1", "entry 2", "entry 3"}) EXPECT_TRUE(capture.contains(entry)) << entry;
  EXPECT_FALSE(capture.contains("entry 4"));
}

// A zero scale in y has no inverse, so the usual normal matrix would divide by zero. A NaN length
// also fails the check, since it is not near 1.
TEST(MeshCombine, SingularTransformKeepsFiniteNormals) {
  const MeshData box = eng::primitives::box();
  const std::array entries{CombineEntry{&box, at({0, 0, 0}, {1, 0, 1})}};
  const MeshData out = eng::combineMeshes(entries);
  for (const glm::vec3& n : out.normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-5f);
}

}  // namespace
