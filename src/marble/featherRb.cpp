/*
 * Looks up the object's Rigidbody at start, then replaces its y velocity with featherVelo in each
 * fixed step; without a body nothing happens.
 */
#include "src/marble/featherRb.h"

#include "engine/core/GameObject.h"

namespace game {

void featherRb::start() { rb = gameObject().getComponent<eng::Rigidbody>(); }

void featherRb::fixedUpdate() {
  if (!rb) return;
  const eng::Vec3 v = rb->velocity();
  rb->setVelocity({v.x, featherVelo, v.z});
}

void featherRb::reflect(eng::TypeBuilder<featherRb>& b) {
  b.field("rb", &featherRb::rb).field("featherVelo", &featherRb::featherVelo);
}

}  // namespace game
