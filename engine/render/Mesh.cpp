#include "engine/render/Mesh.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/render/Primitives.h"

namespace eng {
namespace {

struct BuiltIn {
  const char* name;
  std::function<MeshData()> make;
};

const BuiltIn kBuiltIns[] = {
    {"Cube", [] { return primitives::box(); }},
    {"Sphere", [] { return primitives::sphere(); }},
    {"Cylinder", [] { return primitives::cylinder(); }},
    {"Capsule", [] { return primitives::capsule(); }},
    {"Plane", [] { return primitives::plane(); }},
    {"Quad", [] { return primitives::quad(); }},
    {"Gem", [] { return primitives::gem(); }},
    {"RoundedCube", [] { return primitives::roundedBlock(); }},
};

}  // namespace

void Mesh::setData(std::shared_ptr<const MeshData> data) {
  data_ = data ? std::move(data) : std::make_shared<const MeshData>();
}

void Mesh::combineMeshes(std::span<const CombineEntry> entries, bool mergeSubMeshes) {
  data_ = std::make_shared<const MeshData>(eng::combineMeshes(entries, mergeSubMeshes));
}

std::unique_ptr<Asset> Mesh::load(std::string_view name) {
  for (const BuiltIn& b : kBuiltIns)
    if (name == b.name) return std::make_unique<Mesh>(std::make_shared<const MeshData>(b.make()));
  log::error("mesh '{}' is not a built-in shape", name);
  return nullptr;
}

}  // namespace eng
