#include "src/objects/changeMaterialCol.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void changeMaterialCol::start() {
  // Its own copy: a shared material would paint every lamp of the stage.
  if (auto* renderer = gameObject().getComponent<eng::MeshRenderer>()) material = renderer->material();
}

void changeMaterialCol::update() {
  if (material) material->setColor(basicsColor);
}

void changeMaterialCol::reflect(eng::TypeBuilder<changeMaterialCol>& b) {
  b.field("material", &changeMaterialCol::material).field("basicsColor", &changeMaterialCol::basicsColor);
}

}  // namespace game
