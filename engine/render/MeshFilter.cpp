/*
 * Holds an object's geometry from one of two sources, a shared mesh or data of its own. Each
 * setter clears the other source, and the getters look at the own data first.
 */
#include "engine/render/MeshFilter.h"

namespace eng {

void MeshFilter::setSharedMesh(Mesh* mesh) {
  mesh_ = mesh;
  own_.reset();
}

std::shared_ptr<const MeshData> MeshFilter::meshData() const {
  if (own_) return own_;
  if (Mesh* m = mesh_.get()) return m->data();
  return nullptr;
}

std::shared_ptr<const MeshLevels> MeshFilter::meshLevels() const {
  if (own_) return nullptr;
  if (Mesh* m = mesh_.get()) return m->levels();
  return nullptr;
}

void MeshFilter::setMeshData(std::shared_ptr<const MeshData> data) {
  mesh_ = nullptr;
  own_ = std::move(data);
}

void MeshFilter::onCloned(const Component& source) {
  const auto& src = static_cast<const MeshFilter&>(source);
  // Only references are copied: both filters point at the same const data until one of them is
  // given another mesh.
  mesh_ = src.mesh_;
  own_ = src.own_;
}

void MeshFilter::reflect(TypeBuilder<MeshFilter>& b) {
  b.property(
      "mesh", [](const MeshFilter& f) { return Ref<Mesh>(f.sharedMesh()); },
      [](MeshFilter& f, const Ref<Mesh>& m) { f.setSharedMesh(m.get()); });
}

}  // namespace eng
