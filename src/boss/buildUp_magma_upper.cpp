/*
 * Passes a call made on the upper body to the buildUp_boss on its direct parent by starting that
 * boss's cover routine; without such a parent nothing happens.
 */
#include "src/boss/buildUp_magma_upper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/boss/buildUp_boss.h"

namespace game {

void buildUp_magma_upper::bottomCover() {
  eng::Transform* parent = transform().parent();
  auto* lower = parent ? parent->gameObject().getComponent<buildUp_boss>() : nullptr;
  if (lower) lower->startRoutine("cover", lower->cover());
}

void buildUp_magma_upper::reflect(eng::TypeBuilder<buildUp_magma_upper>& b) {
  b.method("bottomCover", &buildUp_magma_upper::bottomCover);
}

}  // namespace game
