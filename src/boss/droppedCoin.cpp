#include "src/boss/droppedCoin.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshData.h"
#include "engine/render/MeshFilter.h"

namespace game {

float droppedCoin::restHeight() {
  // The mesh does not change while the coin falls, so its bounds are read once.
  if (!bounds_) {
    const auto* filter = gameObject().getComponent<eng::MeshFilter>();
    const auto mesh = filter ? filter->meshData() : nullptr;
    bounds_ = mesh ? eng::meshBounds(*mesh) : eng::MeshBounds{};
  }
  const eng::MeshBounds& b = *bounds_;
  float lowest = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const eng::Vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                          corner & 4 ? b.max.z : b.min.z};
    lowest = std::min(lowest, transform().transformVector(local).y);
  }
  return -lowest;
}

void droppedCoin::fixedUpdate() {
  auto* body = gameObject().getComponent<eng::Rigidbody>();
  eng::PhysicsWorld* world = eng::PhysicsWorld::active();
  if (!body || body->isKinematic() || !world) return;
  const float fallSpeed = -body->velocity().y;
  if (fallSpeed <= 0) return;
  // The probe starts at the coin's top, so a coin thrown out of a boss standing
  // on the floor, its rim already a little under the surface, still finds it.
  const float rest = restHeight();
  const eng::Vec3 at = transform().position();
  const auto hit = world->raycast(at + eng::Vec3{0, rest, 0}, {0, -1, 0},
                                  2 * rest + fallSpeed * eng::Time::fixedDeltaTime(), false);
  // Bodies (bosses, marbles, other coins) are passed through, as the coin's missing collider promises.
  if (!hit || !hit->collider || hit->collider->attachedRigidbody()) return;
  body->setVelocity({0, 0, 0});
  body->setIsKinematic(true);
  transform().setPosition({at.x, hit->point.y + rest, at.z});
}

void droppedCoin::reflect(eng::TypeBuilder<droppedCoin>&) {}

}  // namespace game
