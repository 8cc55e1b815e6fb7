#include "engine/physics/MeshCollider.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/MeshData.h"

namespace eng {

Bounds MeshCollider::bounds() const {
  if (!mesh_ || mesh_->positions.empty()) return {transform().position(), Vec3(0)};
  const Mat4& m = transform().localToWorldMatrix();
  Vec3 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
  for (const glm::vec3& p : mesh_->positions) {
    const Vec3 w(m * Vec4(p, 1.0f));
    lo = glm::min(lo, w);
    hi = glm::max(hi, w);
  }
  return Bounds::fromMinMax(lo, hi);
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ShapeKind::Mesh;
  s.mesh = mesh_;
  return s;
}

// The mesh is shared data, not a reflected field, so a copy must take it here.
void MeshCollider::onCloned(const Component& source) { mesh_ = static_cast<const MeshCollider&>(source).mesh_; }

void MeshCollider::reflect(TypeBuilder<MeshCollider>& b) { b.inherits<Collider>(); }

}  // namespace eng
