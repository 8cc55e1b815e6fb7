/*
 * Enables the direct parent's SphereCollider when this trigger meets an object tagged "ground";
 * with no parent, no sphere or one already enabled, nothing changes.
 */
#include "src/marble/grudchk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace game {

void grudchk::onTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().compareTag("ground")) return;
  eng::Transform* parent = transform().parent();
  auto* sphere = parent ? parent->gameObject().getComponent<eng::SphereCollider>() : nullptr;
  if (sphere && !sphere->enabled()) sphere->setEnabled(true);
}

}  // namespace game
