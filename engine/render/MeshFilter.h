#pragma once
// Which mesh an object shows: a shared mesh asset named in data, or geometry code
// handed over (combined scenery). Its MeshRenderer draws it.
#include <memory>

#include "engine/core/Reflection.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshFilter final : public Component {
public:
  Mesh* sharedMesh() const { return mesh_.get(); }
  void setSharedMesh(Mesh* mesh);
  // The geometry drawn: the shared mesh's, or what setMeshData gave; null for none.
  std::shared_ptr<const MeshData> meshData() const;
  // The shared mesh's levels of detail; null for geometry of its own or a mesh without.
  std::shared_ptr<const MeshLevels> meshLevels() const;
  // Geometry of this object alone; clears the shared mesh.
  void setMeshData(std::shared_ptr<const MeshData> data);

  void onCloned(const Component& source) override;
  static void reflect(TypeBuilder<MeshFilter>& b);

private:
  Ref<Mesh> mesh_;
  std::shared_ptr<const MeshData> own_;
};

}  // namespace eng
