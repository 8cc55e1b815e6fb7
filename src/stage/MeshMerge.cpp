/*
 * Sorts the mesh pieces below a target by shared material and builds one object per material,
 * whose filter and collider share the same combined mesh. Each piece enters with its
 * local-to-world matrix, so positions, rotations and scales must be final before the merge. The
 * target is destroyed last, after its name and meshes have been used.
 */
#include "src/stage/MeshMerge.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshCombine.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace game {
namespace {

struct MaterialGroup {
  eng::Material* material = nullptr;
  std::vector<std::shared_ptr<const eng::MeshData>> meshes;  // keeps the geometry alive while combining
  std::vector<eng::CombineEntry> entries;
};

}  // namespace

std::vector<eng::GameObject*> MeshMerge::mergeit(eng::GameObject& target, bool dell, eng::Transform* parentT) {
  std::vector<MaterialGroup> groups;
  for (eng::MeshFilter* filter : target.getComponentsInChildren<eng::MeshFilter>()) {
    const auto* renderer = filter->gameObject().getComponent<eng::MeshRenderer>();
    eng::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
    std::shared_ptr<const eng::MeshData> mesh = filter->meshData();
    // A piece without a material or mesh is left out of the result, and is lost with the target
    // when `dell` is set.
    if (!material || !mesh) continue;
    MaterialGroup* group = nullptr;
    for (MaterialGroup& g : groups)
      if (g.material == material) group = &g;
    if (!group) group = &groups.emplace_back(MaterialGroup{material, {}, {}});
    // The entry holds only a raw pointer, so it is made before the owning pointer moves into the
    // group.
    group->entries.push_back({mesh.get(), filter->transform().localToWorldMatrix(), -1, 0});
    group->meshes.push_back(std::move(mesh));
  }

  std::vector<eng::GameObject*> made;
  eng::Scene& scene = target.scene();
  for (MaterialGroup& g : groups) {
    eng::GameObject* obj = scene.createObject(target.name());
    obj->addComponent<eng::MeshRenderer>()->setSharedMaterial(g.material);
    auto combined = std::make_shared<const eng::MeshData>(eng::combineMeshes(g.entries, true));
    obj->addComponent<eng::MeshFilter>()->setMeshData(combined);
    obj->addComponent<eng::MeshCollider>()->setMesh(combined);
    // The vertices are already in world space, so the object stays at the origin.
    obj->transform().setParent(parentT, true);
    made.push_back(obj);
  }
  if (dell) scene.destroy(target);
  return made;
}

}  // namespace game
