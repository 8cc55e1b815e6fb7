#pragma once
// A MeshData uploaded to GL: one vertex array with interleaved position, normal, uv
// and colour (white where the mesh has none), 32-bit indices, the sub-mesh ranges.
// Needs a current GL context for its whole life.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/MeshData.h"

namespace eng {

class GpuMesh {
public:
  // Vertex attribute locations the shaders use; per-instance attributes start after them.
  static constexpr unsigned kPosition = 0;
  static constexpr unsigned kNormal = 1;
  static constexpr unsigned kUv = 2;
  static constexpr unsigned kColor = 3;
  static constexpr unsigned kFirstInstanceAttribute = 4;

  // Null for a mesh that fails validateMesh (drawing it would read out of bounds).
  static std::unique_ptr<GpuMesh> upload(const MeshData& mesh, std::string* error = nullptr);

  ~GpuMesh();
  GpuMesh(const GpuMesh&) = delete;
  GpuMesh& operator=(const GpuMesh&) = delete;

  void bind() const;
  // Draws `range` (from subMesh()) `instances` times; the caller has bound the mesh.
  void drawInstanced(SubMesh range, int instances) const;

  std::size_t subMeshCount() const { return subMeshes_.size(); }
  SubMesh subMesh(std::size_t i) const { return subMeshes_.at(i); }
  std::size_t vertexCount() const { return vertexCount_; }
  // Every triangle's corners share one normal (boxes, planes): its lighting is
  // the same across each triangle and can be worked out per vertex.
  bool flatShaded() const { return flatShaded_; }
  // Round the mesh's positions, in its own space.
  const BoundingSphere& bounds() const { return bounds_; }

private:
  GpuMesh() = default;
  unsigned vao_ = 0;
  unsigned vbo_ = 0;
  unsigned ebo_ = 0;
  std::size_t vertexCount_ = 0;
  bool flatShaded_ = false;
  BoundingSphere bounds_;
  std::vector<SubMesh> subMeshes_;
};

}  // namespace eng
