/*
 * Supplies a collider's triangles, world box and description. Both bounds() and shape() go through
 * mesh(), so geometry set by code and geometry borrowed from the MeshFilter are treated alike.
 */
#include "engine/physics/MeshCollider.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshFilter.h"

namespace eng {

std::shared_ptr<const MeshData> MeshCollider::mesh() const {
  if (mesh_) return mesh_;
  const MeshFilter* filter = gameObject().getComponent<MeshFilter>();
  return filter ? filter->meshData() : nullptr;
}

Bounds MeshCollider::bounds() const {
  const auto data = mesh();
  // Without vertices the loop below would leave lo above hi, an inverted box, so the result
  // shrinks to a point at the object's position.
  if (!data || data->positions.empty()) return {transform().position(), Vec3(0)};
  const Mat4& m = transform().localToWorldMatrix();
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  // Transforming each vertex gives a tight box under rotation, at a cost that grows with the
  // vertex count on every call.
  for (const glm::vec3& p : data->positions) {
    const Vec3 w(m * Vec4(p, 1.0f));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return Bounds::fromMinMax(lo, hi);
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Mesh;
  s.mesh = mesh();
  return s;
}

// The mesh is shared data, not a reflected field, so a copy must take it here.
void MeshCollider::onCloned(const Component& source) { mesh_ = static_cast<const MeshCollider&>(source).mesh_; }

void MeshCollider::reflect(TypeBuilder<MeshCollider>& b) { b.inherits<Collider>(); }

}  // namespace eng
