#pragma once
// Paints its renderer's own material with `basicsColor` every frame, so an
// animation that keys the colour field (a blinking lamp) shows on the mesh.
#include "engine/core/Color.h"
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"

namespace game {

class changeMaterialCol final : public eng::Component {
public:
  eng::Ref<eng::Material> material;
  eng::Color basicsColor{1, 1, 1, 1};

  void start() override;
  void update() override;

  static void reflect(eng::TypeBuilder<changeMaterialCol>& b);
};

}  // namespace game
