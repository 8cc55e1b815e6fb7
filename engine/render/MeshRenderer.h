#pragma once
// Draws its object's MeshFilter mesh: sub-mesh i with material i. Materials are
// shared with every renderer that names them; material() gives this renderer a
// copy of its own first, as a change meant for one object only needs.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/render/Material.h"

namespace eng {

class MeshRenderer final : public Component {
public:
  std::vector<Ref<Material>> sharedMaterials;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  Material* sharedMaterial() const;
  void setSharedMaterial(Material* m);
  // This renderer's own copy of its first material, made on first use.
  Material* material();
  // Own copies of every material.
  std::vector<Material*> materials();

  void onEnable() override;
  void onDisable() override;
  void onCloned(const Component& source) override;
  ~MeshRenderer() override;

  static void reflect(TypeBuilder<MeshRenderer>& b);

private:
  Material* ownCopy(std::size_t slot);
  std::vector<std::unique_ptr<Material>> copies_;
};

}  // namespace eng
