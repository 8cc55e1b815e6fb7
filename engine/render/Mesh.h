#pragma once
// A named mesh asset. Data files name the built-in shapes ("Cube", "Sphere",
// "Cylinder", "Capsule", "Plane", "Quad", "Gem", "RoundedCube"); code makes
// others (combined scenery) and hands them over whole. The round built-ins
// carry coarser levels of detail for the renderer; colliders read the finest.
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/render/MeshCombine.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshLevels.h"

namespace eng {

class Mesh final : public Asset {
public:
  Mesh() = default;
  explicit Mesh(std::shared_ptr<const MeshData> data) : data_(std::move(data)) {}
  // A shape with levels of detail; data() is the finest.
  explicit Mesh(std::shared_ptr<const MeshLevels> levels);

  // Never null: an empty mesh until given one.
  const std::shared_ptr<const MeshData>& data() const { return data_; }
  // Null for a mesh of one tessellation.
  const std::shared_ptr<const MeshLevels>& levels() const { return levels_; }
  // The geometry is shared, not copied; renderers and colliders pick up the new
  // one. New geometry has no levels of detail.
  void setData(std::shared_ptr<const MeshData> data);
  std::size_t subMeshCount() const { return eng::subMeshCount(*data_); }
  MeshBounds bounds() const { return meshBounds(*data_); }

  // Replaces the geometry with the entries combined (see combineMeshes).
  void combineMeshes(std::span<const CombineEntry> entries, bool mergeSubMeshes = true);

  // The asset loader: built-in shapes by name, null (logged) for anything else.
  static std::unique_ptr<Asset> load(std::string_view name);

private:
  std::shared_ptr<const MeshData> data_ = std::make_shared<const MeshData>();
  std::shared_ptr<const MeshLevels> levels_;
};

}  // namespace eng
