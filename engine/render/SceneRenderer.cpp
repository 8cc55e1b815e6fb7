/*
 * Polls the registries of enabled components and turns what each one draws into plain items in the
 * frame. Outlines are resolved first, into a map from mesh renderer to outline, so that each
 * renderer can look up its own while its items are built. A mesh renderer yields one item per
 * drawn sub-mesh, while lines and trails end up in the same list.
 */
#include "engine/render/SceneRenderer.h"

#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/internal/EnabledComponents.h"

namespace eng {
namespace {

// The registry is not split by scene, so components outside the active one are filtered out here.
// The pointers are borrowed and never stored in the map or list beyond one collection.
template <class T> std::vector<T*> inActiveScene() {
  std::vector<T*> out;
  for (T* c : detail::EnabledComponents<T>::all())
    if (&c->gameObject().scene() == &Scene::active()) out.push_back(c);
  return out;
}

const Material& defaultMaterial() {
  static const Material m(ShaderKind::Lit);
  return m;
}

void addMeshRenderer(RenderFrame& frame, const MeshRenderer& r, const Outline* outline) {
  const MeshFilter* filter = r.gameObject().getComponent<MeshFilter>();
  std::shared_ptr<const MeshData> mesh = filter ? filter->meshData() : nullptr;
  if (!mesh) return;
  const std::shared_ptr<const MeshLevels> levels = filter->meshLevels();
  const std::size_t subMeshes = subMeshCount(*mesh);
  // Sub-meshes past the material list are not drawn; no materials at all draws the default.
  const std::size_t drawn = r.sharedMaterials.empty() ? subMeshes : std::min(subMeshes, r.sharedMaterials.size());
  // With three sub-meshes and two materials this runs for 0 and 1. A null entry in the list still
  // draws, with the default material.
  for (std::size_t i = 0; i < drawn; ++i) {
    const Material* m = r.sharedMaterials.empty() ? nullptr : r.sharedMaterials[i].get();
    DrawItem d;
    d.mesh = mesh;
    d.levels = levels;
    d.owner = &r;
    d.subMesh = static_cast<int>(i);
    d.material = (m ? *m : defaultMaterial()).params();
    d.model = r.transform().localToWorldMatrix();
    // The layer number becomes a single bit: layer 5 gives 32.
    d.layers = 1u << r.gameObject().layer();
    d.sortOrder = SortingLayers::sortKey(r.sortingLayerName, r.sortingOrder);
    if (outline) {
      d.outline = true;
      d.outlineColor = outline->outlineColor.vec();
      d.outlineWidth = outline->outlineWidth;
    }
    frame.items.push_back(std::move(d));
  }
}

}  // namespace

void SceneRenderer::collect(RenderFrame& frame) {
  frame.clear();
  for (const Camera* c : Camera::allCameras()) frame.cameras.push_back(c->view());

  // emplace leaves an existing entry alone, so a renderer found under two outlines keeps the one
  // that comes first in the registry.
  std::unordered_map<const MeshRenderer*, const Outline*> outlined;
  for (const Outline* o : inActiveScene<Outline>())
    for (const MeshRenderer* r : o->gameObject().getComponentsInChildren<MeshRenderer>())
      outlined.emplace(r, o);
  for (const MeshRenderer* r : inActiveScene<MeshRenderer>()) {
    auto it = outlined.find(r);
    addMeshRenderer(frame, *r, it == outlined.end() ? nullptr : it->second);
  }

  // An item without points is dropped; a trail too short to draw reports itself that way.
  for (const LineRenderer* l : inActiveScene<LineRenderer>())
    if (LineItem item = l->toLineItem(); !item.points.empty()) frame.lines.push_back(std::move(item));
  for (const TrailRenderer* t : inActiveScene<TrailRenderer>())
    if (LineItem item = t->toLineItem(); !item.points.empty()) frame.lines.push_back(std::move(item));
  for (const ParticleSystem* p : inActiveScene<ParticleSystem>())
    if (p->rendererEnabled && p->particleCount() > 0) frame.particles.push_back(p->toBatch());

  frame.environment = RenderSettings::environment();
}

}  // namespace eng
