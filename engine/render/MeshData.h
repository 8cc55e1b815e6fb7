#pragma once
// CPU-side mesh: what generators build, what physics reads for triangle colliders
// and what the renderer uploads. Plain data, no GL.
//
// Convention: left-handed, +y up, +z forward. A triangle (a, b, c) faces the way
// cross(b - a, c - a) points, which is clockwise when seen from its front.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

struct SubMesh {
  std::uint32_t indexStart = 0;
  std::uint32_t indexCount = 0;
};

struct MeshData {
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;  // one per position
  std::vector<glm::vec2> uvs;      // one per position
  std::vector<glm::vec4> colors;   // empty, or one per position
  std::vector<std::uint32_t> indices;
  std::vector<SubMesh> subMeshes;  // empty means one sub-mesh over all indices
};

struct MeshBounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
};

// Why the mesh cannot be drawn or collided, or an empty string when it is sound:
// attribute counts, triangle lists, index and sub-mesh ranges.
std::string validateMesh(const MeshData& mesh);

std::size_t subMeshCount(const MeshData& mesh);

// The index range of sub-mesh `i` (the whole index list when the mesh declares none).
SubMesh subMeshRange(const MeshData& mesh, std::size_t i);

// Axis-aligned bounds of the positions; zero for an empty mesh.
MeshBounds meshBounds(const MeshData& mesh);

}  // namespace eng
