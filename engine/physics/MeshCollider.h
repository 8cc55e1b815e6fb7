#pragma once
// Collider made of a triangle mesh, for static scenery and kinematic bodies
// (tubes, portals, meshes combined at run time). It never moves a dynamic
// body's mass; on one it is left out with an error. Two meshes never collide
// with each other.
#include <memory>

#include "engine/physics/Collider.h"

namespace eng {

struct MeshData;

class MeshCollider final : public Collider {
public:
  // The mesh set by code, else the geometry of the object's MeshFilter (how
  // authored tubes and portals get theirs); null when neither exists.
  std::shared_ptr<const MeshData> mesh() const;
  // The mesh is shared, not copied; hand over a new one to change the geometry.
  void setMesh(std::shared_ptr<const MeshData> mesh) { mesh_ = std::move(mesh); }

  Bounds bounds() const override;
  ColliderShape shape() const override;
  void onCloned(const Component& source) override;

  static void reflect(TypeBuilder<MeshCollider>& b);

private:
  std::shared_ptr<const MeshData> mesh_;
};

}  // namespace eng
