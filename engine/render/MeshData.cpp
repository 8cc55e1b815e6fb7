/*
 * Checks and measures CPU meshes. validateMesh tests attribute counts first, then the indices,
 * then the sub-mesh ranges, and returns the first problem it meets as text. subMeshCount and
 * subMeshRange agree that an empty sub-mesh list stands for one range over all indices, so a
 * caller can loop from one to the other without a special case.
 */
#include "engine/render/MeshData.h"

#include <fmt/format.h>
#include <glm/common.hpp>

namespace eng {

std::string validateMesh(const MeshData& mesh) {
  const std::size_t n = mesh.positions.size();
  if (mesh.normals.size() != n) return fmt::format("{} normals for {} positions", mesh.normals.size(), n);
  if (mesh.uvs.size() != n) return fmt::format("{} uvs for {} positions", mesh.uvs.size(), n);
  if (!mesh.colors.empty() && mesh.colors.size() != n)
    return fmt::format("{} colours for {} positions", mesh.colors.size(), n);
  if (mesh.indices.size() % 3 != 0) return fmt::format("{} indices is not a triangle list", mesh.indices.size());
  for (std::size_t i = 0; i < mesh.indices.size(); ++i)
    if (mesh.indices[i] >= n) return fmt::format("index {} is {} but there are {} vertices", i, mesh.indices[i], n);
  for (std::size_t s = 0; s < mesh.subMeshes.size(); ++s) {
    const SubMesh& sm = mesh.subMeshes[s];
    if (sm.indexStart % 3 != 0 || sm.indexCount % 3 != 0)
      return fmt::format("sub-mesh {} does not cover whole triangles", s);
    // Added in 64 bits because the 32-bit sum can wrap: start 4294967295 plus count 3 would give 2
    // and pass.
    if (std::uint64_t{sm.indexStart} + sm.indexCount > mesh.indices.size())
      return fmt::format("sub-mesh {} runs past the {} indices", s, mesh.indices.size());
  }
  return {};
}

std::size_t subMeshCount(const MeshData& mesh) { return mesh.subMeshes.empty() ? 1 : mesh.subMeshes.size(); }

SubMesh subMeshRange(const MeshData& mesh, std::size_t i) {
  if (mesh.subMeshes.empty()) return {0, static_cast<std::uint32_t>(mesh.indices.size())};
  return mesh.subMeshes.at(i);
}

MeshBounds meshBounds(const MeshData& mesh) {
  if (mesh.positions.empty()) return {};
  // Starting from a real vertex keeps the origin out of the box of a mesh that lies wholly away
  // from it.
  MeshBounds b{mesh.positions.front(), mesh.positions.front()};
  for (const glm::vec3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

}  // namespace eng
