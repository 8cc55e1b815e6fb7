/*
 * Manages a renderer's material slots and the copies it owns. A slot in sharedMaterials refers
 * either to a material from elsewhere or to one held in copies_; material() and materials() go
 * through ownCopy, which moves a slot from the first kind to the second, so calling them changes
 * what the renderer draws with. Enabling, disabling and destruction keep its entry in
 * EnabledComponents up to date.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/render/internal/EnabledComponents.h"

namespace eng {

Material* MeshRenderer::sharedMaterial() const { return sharedMaterials.empty() ? nullptr : sharedMaterials[0].get(); }

void MeshRenderer::setSharedMaterial(Material* m) {
  if (sharedMaterials.empty()) sharedMaterials.emplace_back();
  sharedMaterials[0] = m;
}

Material* MeshRenderer::ownCopy(std::size_t slot) {
  Material* current = sharedMaterials[slot].get();
  // Ownership is judged by pointer, so a second call returns the same copy, while a slot
  // reassigned through setSharedMaterial is copied afresh. Replaced copies stay in copies_ for the
  // renderer's lifetime, which keeps pointers handed out earlier valid.
  const bool owned = std::any_of(copies_.begin(), copies_.end(), [&](const auto& c) { return c.get() == current; });
  if (owned) return current;
  // An empty slot gets a default material, so callers can write to the result without a null
  // check.
  auto copy = current ? current->clone() : std::make_unique<Material>();
  sharedMaterials[slot] = copy.get();
  copies_.push_back(std::move(copy));
  return sharedMaterials[slot].get();
}

Material* MeshRenderer::material() {
  if (sharedMaterials.empty()) sharedMaterials.emplace_back();
  return ownCopy(0);
}

std::vector<Material*> MeshRenderer::materials() {
  std::vector<Material*> out;
  for (std::size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(ownCopy(i));
  return out;
}

void MeshRenderer::onEnable() { detail::EnabledComponents<MeshRenderer>::add(*this); }

void MeshRenderer::onDisable() { detail::EnabledComponents<MeshRenderer>::remove(*this); }

MeshRenderer::~MeshRenderer() { detail::EnabledComponents<MeshRenderer>::remove(*this); }

// The copied slots still point at the source's own copies; give the clone its own
// so the two objects stay independent.
void MeshRenderer::onCloned(const Component& source) {
  const auto& src = static_cast<const MeshRenderer&>(source);
  for (Ref<Material>& slot : sharedMaterials)
    for (const auto& copy : src.copies_)
      if (slot.get() == copy.get()) {
        copies_.push_back(copy->clone());
        copies_.back()->setAssetName(copy->assetName());
        slot = copies_.back().get();
      }
}

void MeshRenderer::reflect(TypeBuilder<MeshRenderer>& b) {
  b.field("materials", &MeshRenderer::sharedMaterials)
      .field("sortingLayerName", &MeshRenderer::sortingLayerName)
      .field("sortingOrder", &MeshRenderer::sortingOrder)
      .property(
          "material", [](const MeshRenderer& r) { return Ref<Material>(r.sharedMaterial()); },
          [](MeshRenderer& r, const Ref<Material>& m) { r.setSharedMaterial(m.get()); });
}

}  // namespace eng
