#pragma once
// Merges several meshes into one whose vertices are in the space the given
// matrices map to (world space for static scenery), so one draw or one triangle
// collider covers them all.
#include <span>

#include <glm/mat4x4.hpp>

#include "engine/render/MeshData.h"

namespace eng {

struct CombineEntry {
  const MeshData* mesh = nullptr;
  glm::mat4 transform{1.0f};
  int subMesh = -1;      // the entry's sub-mesh to take; -1 takes all of them
  int targetSubMesh = 0;  // output sub-mesh when sub-meshes are kept apart (e.g. a material index)
};

// With `mergeSubMeshes` the result has one sub-mesh; otherwise it has
// max(targetSubMesh) + 1 sub-meshes, each holding the entries aimed at it in order.
// Entries that are null, invalid, name a missing sub-mesh or a target past 255 are
// skipped with an error in the log. Mirroring transforms keep their triangles facing outwards.
MeshData combineMeshes(std::span<const CombineEntry> entries, bool mergeSubMeshes = true);

}  // namespace eng
