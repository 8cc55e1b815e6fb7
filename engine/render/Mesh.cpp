/*
 * Builds the built-in shapes by name and lets code swap a mesh's geometry as a whole. Replacement
 * goes through setData, so the geometry and its levels of detail change together.
 */
#include "engine/render/Mesh.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/render/PrimitiveLevels.h"
#include "engine/render/Primitives.h"

namespace eng {
namespace {

struct BuiltIn {
  const char* name;
  std::function<std::unique_ptr<Mesh>()> make;
};

std::unique_ptr<Mesh> single(MeshData shape) { return std::make_unique<Mesh>(std::make_shared<const MeshData>(std::move(shape))); }

std::unique_ptr<Mesh> levelled(MeshLevels shape) {
  return std::make_unique<Mesh>(std::make_shared<const MeshLevels>(std::move(shape)));
}

// Entries hold functions, so a shape is built when load asks for it, not at program start, and
// each load builds a new one.
const BuiltIn kBuiltIns[] = {
    {"Cube", [] { return single(primitives::box()); }},
    {"Sphere", [] { return levelled(primitives::sphereLevels()); }},
    {"Cylinder", [] { return levelled(primitives::cylinderLevels()); }},
    {"Capsule", [] { return levelled(primitives::capsuleLevels()); }},
    {"Plane", [] { return single(primitives::plane()); }},
    {"Quad", [] { return single(primitives::quad()); }},
    {"Gem", [] { return single(primitives::gem()); }},
    {"RoundedCube", [] { return levelled(primitives::roundedBlockLevels()); }},
};

}  // namespace

Mesh::Mesh(std::shared_ptr<const MeshLevels> levels) : levels_(std::move(levels)) {
  // Null or empty levels leave data_ at the empty mesh from its initialiser.
  if (levels_ && !levels_->levels.empty()) data_ = levels_->levels.front().mesh;
}

void Mesh::setData(std::shared_ptr<const MeshData> data) {
  // Null turns into an empty mesh because subMeshCount and bounds dereference data_. The old
  // levels are dropped since they describe the previous shape.
  data_ = data ? std::move(data) : std::make_shared<const MeshData>();
  levels_.reset();
}

void Mesh::combineMeshes(std::span<const CombineEntry> entries, bool mergeSubMeshes) {
  // The result is complete before setData runs, so entries may point at this mesh's own data. The
  // eng:: prefix is needed because the member hides the free function.
  setData(std::make_shared<const MeshData>(eng::combineMeshes(entries, mergeSubMeshes)));
}

std::unique_ptr<Asset> Mesh::load(std::string_view name) {
  for (const BuiltIn& b : kBuiltIns)
    if (name == b.name) return b.make();
  log::error("mesh '{}' is not a built-in shape", name);
  return nullptr;
}

}  // namespace eng
