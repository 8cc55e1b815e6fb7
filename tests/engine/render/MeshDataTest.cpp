// validateMesh is what keeps a broken mesh from reaching GL (out-of-bounds reads)
// or a triangle collider.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/MeshData.h"
#include "engine/render/Primitives.h"

namespace {

// Damages a fresh copy of the built-in box in one way per case and checks that validateMesh names
// that fault; an empty message means the mesh is valid. The sub-mesh helpers and the bounds are
// then checked on the two plain edge cases, a mesh without sub-meshes and one without anything.
// Expected texts are fragments, so the wording around them may change.
struct BrokenMesh {
  std::string name;
  // Changes the box in place; it must leave the rest intact so that no other fault is reported
  // first.
  std::function<void(eng::MeshData&)> breakIt;
  std::string expected;  // fragment of the message
  friend void PrintTo(const BrokenMesh& c, std::ostream* os) { *os << c.name; }
};

class MeshValidationTest : public testing::TestWithParam<BrokenMesh> {};

TEST_P(MeshValidationTest, NamesTheFault) {
  eng::MeshData m = eng::primitives::box();
  GetParam().breakIt(m);
  EXPECT_NE(eng::validateMesh(m).find(GetParam().expected), std::string::npos) << eng::validateMesh(m);
}

// The box has 24 vertices and 36 indices, so index value 24 is the first one out of range and a
// range of 9 from 30 ends at 39. The wrapping case adds up to 0x20, or 32, in 32 bits, which would
// look as if it fitted; the end must be checked without that overflow. A range of 3 from index 1
// has the right length but starts inside a triangle.
INSTANTIATE_TEST_SUITE_P(
    Faults, MeshValidationTest,
    testing::Values(BrokenMesh{"indexPastVertices", [](eng::MeshData& m) { m.indices[7] = 24; }, "index 7 is 24"},
                    BrokenMesh{"missingNormal", [](eng::MeshData& m) { m.normals.pop_back(); }, "normals"},
                    BrokenMesh{"missingUv", [](eng::MeshData& m) { m.uvs.pop_back(); }, "uvs"},
                    BrokenMesh{"shortColours", [](eng::MeshData& m) { m.colors.resize(3); }, "colours"},
                    BrokenMesh{"notTriangles", [](eng::MeshData& m) { m.indices.pop_back(); }, "triangle list"},
                    BrokenMesh{"subMeshPastEnd", [](eng::MeshData& m) { m.subMeshes = {{30, 9}}; }, "runs past"},
                    BrokenMesh{"subMeshWrapsAround",
                               [](eng::MeshData& m) { m.subMeshes = {{0xFFFFFFF0u, 0x30u}}; }, "runs past"},
                    BrokenMesh{"subMeshSplitsTriangle", [](eng::MeshData& m) { m.subMeshes = {{1, 3}}; },
                               "whole triangles"}),
    [](const auto& info) { return info.param.name; });

// Callers can loop over sub-meshes without a special case for meshes that list none.
TEST(MeshData, MeshWithoutSubMeshesIsOneRangeOverAllIndices) {
  eng::MeshData m = eng::primitives::box();
  m.subMeshes.clear();
  EXPECT_EQ(eng::validateMesh(m), "");
  ASSERT_EQ(eng::subMeshCount(m), 1u);
  EXPECT_EQ(eng::subMeshRange(m, 0).indexStart, 0u);
  EXPECT_EQ(eng::subMeshRange(m, 0).indexCount, 36u);
}

// With no positions to start from, a plain minimum and maximum search would return its starting
// values, so zero bounds have to be given explicitly.
TEST(MeshData, EmptyMeshIsValidWithZeroBounds) {
  const eng::MeshData m;
  EXPECT_EQ(eng::validateMesh(m), "");
  EXPECT_EQ(eng::meshBounds(m).min, glm::vec3(0));
  EXPECT_EQ(eng::meshBounds(m).max, glm::vec3(0));
}

}  // namespace
