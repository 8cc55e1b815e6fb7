/*
 * Replaces the glass with a shard effect when a body with a rigidbody hits it hard enough.
 */
#include "src/objects/glassBl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {
constexpr const char* kShards = "particleExplosion_marble_piece";
}

// With hardness 0.2 and mass 2, speed 3 gives 1.2 and breaks it; speed 2 gives 0.8 and does not.
bool glassBl::breaks(float speed, float hardness, float mass) { return speed * hardness * mass > 1.0f; }

void glassBl::onCollisionEnter(const eng::Collision& c) {
  // Glass already marked destroyed ignores further hits, so shards spawn once.
  if (!c.rigidbody || gameObject().destroyed()) return;
  if (!breaks(glm::length(c.relativeVelocity), hardness, c.rigidbody->mass())) return;
  marble::spawn(kShards, transform().position(), transform().rotation(), marble::stageRoot());
  eng::destroy(&gameObject());
}

void glassBl::reflect(eng::TypeBuilder<glassBl>& b) { b.field("hardness", &glassBl::hardness); }

}  // namespace game
