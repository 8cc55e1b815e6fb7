/*
 * Works in passes: it drops unusable entries while totalling vertices, appends each remaining
 * entry's transformed vertices, and collects its triangles under their output sub-mesh. The groups
 * are joined only at the end because a sub-mesh is one contiguous index range, while entries may
 * name their targets in any order.
 */
#include "engine/render/MeshCombine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Far above any material count; guards the allocation against a corrupt index.
constexpr int kMaxSubMeshes = 256;

// Why this entry cannot be combined, or empty when it can.
std::string entryProblem(const CombineEntry& e) {
  if (!e.mesh) return "no mesh";
  if (std::string why = validateMesh(*e.mesh); !why.empty()) return why;
  // A negative subMesh passes, as it means the whole mesh.
  if (e.subMesh >= 0 && static_cast<std::size_t>(e.subMesh) >= subMeshCount(*e.mesh))
    return fmt::format("sub-mesh {} of {}", e.subMesh, subMeshCount(*e.mesh));
  // Checked even when sub-meshes are merged, so a bad target skips the entry there too.
  if (e.targetSubMesh < 0 || e.targetSubMesh >= kMaxSubMeshes) return fmt::format("target sub-mesh {}", e.targetSubMesh);
  return {};
}

}  // namespace

MeshData combineMeshes(std::span<const CombineEntry> entries, bool mergeSubMeshes) {
  std::vector<const CombineEntry*> usable;
  bool anyColours = false;
  std::uint64_t vertexTotal = 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (std::string why = entryProblem(entries[i]); !why.empty()) {
      log::error("combineMeshes: entry {} skipped: {}", i, why);
      continue;
    }
    vertexTotal += entries[i].mesh->positions.size();
    // One coloured entry gives the whole result colours; vertices from uncoloured entries are then
    // filled with white so the array stays as long as positions.
    anyColours = anyColours || !entries[i].mesh->colors.empty();
    usable.push_back(&entries[i]);
  }
  // The total is 64-bit so that it cannot wrap before this test, which has to precede the 32-bit
  // cast of `base`.
  if (vertexTotal > std::numeric_limits<std::uint32_t>::max()) {
    log::error("combineMeshes: {} vertices do not fit 32-bit indices", vertexTotal);
    return {};
  }

  int groups = 1;
  // Targets 0 and 3 give 4 groups, with 1 and 2 left empty.
  if (!mergeSubMeshes)
    for (const CombineEntry* e : usable) groups = std::max(groups, e->targetSubMesh + 1);

  MeshData out;
  out.positions.reserve(vertexTotal);
  out.normals.reserve(vertexTotal);
  out.uvs.reserve(vertexTotal);
  if (anyColours) out.colors.reserve(vertexTotal);
  std::vector<std::vector<std::uint32_t>> groupIndices(static_cast<std::size_t>(groups));

  for (const CombineEntry* e : usable) {
    const MeshData& m = *e->mesh;
    // Shifts the entry's indices past the vertices already written: after a first mesh of 24
    // vertices, index 5 of the second becomes 29.
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    // The inverse transpose keeps normals perpendicular under uneven scaling: with a scale of (2,
    // 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0) before it is normalised.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(e->transform)));
    // Copies the mesh's vertices even when just one sub-mesh is taken, so its indices need nothing
    // but `base` added.
    for (std::size_t v = 0; v < m.positions.size(); ++v) {
      out.positions.push_back(glm::vec3(e->transform * glm::vec4(m.positions[v], 1.0f)));
      const glm::vec3 n = normalMatrix * m.normals[v];
      const float len = glm::length(n);
      // A flattening matrix has no inverse; keep the source normal rather than NaN.
      out.normals.push_back(std::isfinite(len) && len > 0.0f ? n / len : m.normals[v]);
      out.uvs.push_back(m.uvs[v]);
      if (anyColours) out.colors.push_back(m.colors.empty() ? glm::vec4(1.0f) : m.colors[v]);
    }
    // A mirroring matrix turns clockwise corners anticlockwise; swap two to keep fronts.
    const bool mirrored = glm::determinant(glm::mat3(e->transform)) < 0.0f;
    auto& dst = groupIndices[mergeSubMeshes ? 0 : static_cast<std::size_t>(e->targetSubMesh)];
    const std::size_t first = e->subMesh < 0 ? 0 : static_cast<std::size_t>(e->subMesh);
    const std::size_t last = e->subMesh < 0 ? subMeshCount(m) : first + 1;
    for (std::size_t s = first; s < last; ++s) {
      const SubMesh range = subMeshRange(m, s);
      for (std::uint32_t t = range.indexStart; t < range.indexStart + range.indexCount; t += 3) {
        const std::uint32_t a = m.indices[t], b = m.indices[t + 1], c = m.indices[t + 2];
        if (mirrored) dst.insert(dst.end(), {base + a, base + c, base + b});
        else dst.insert(dst.end(), {base + a, base + b, base + c});
      }
    }
  }

  for (const auto& g : groupIndices) {
    // The start is read before the group is appended: groups of 36 and 6 indices give {0, 36} and
    // {36, 6}. Empty groups still get a range, which keeps sub-mesh numbers equal to targets.
    out.subMeshes.push_back({static_cast<std::uint32_t>(out.indices.size()), static_cast<std::uint32_t>(g.size())});
    out.indices.insert(out.indices.end(), g.begin(), g.end());
  }
  return out;
}

}  // namespace eng
