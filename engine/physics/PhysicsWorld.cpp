/*
 * Fronts the simulation: it looks after the active-world pointer and the frame-loop hook and
 * forwards the remaining work to WorldImpl. A world built while none is active claims the pointer
 * and adopts the active scene; one built later can still be stepped and queried by whoever holds
 * it.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/physics/internal/WorldImpl.h"

namespace eng {
namespace {
// Returns a reference so that the constructor and destructor can assign the pointer through it.
PhysicsWorld*& activeWorld() {
  static PhysicsWorld* w = nullptr;
  return w;
}
}  // namespace

PhysicsWorld::PhysicsWorld(const PhysicsWorldDef& def) : impl_(std::make_unique<physics::WorldImpl>(def)) {
  if (!activeWorld()) {
    // Set before adopt(), so anything that asks for active() during adoption already finds this
    // world.
    activeWorld() = this;
    impl_->adopt(Scene::active());
  }
  if (def.stepWithFrameLoop)
    hookId_ = FrameLoop::instance().addHook(FramePhase::FixedStep, [this] { step(Time::kFixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
  // The hook's lambda captures this, so it has to be removed before the object goes; an id of 0
  // means none was added.
  if (hookId_) FrameLoop::instance().removeHook(hookId_);
  // No surviving world is promoted; the pointer stays null until another is constructed.
  if (activeWorld() == this) activeWorld() = nullptr;
}

PhysicsWorld* PhysicsWorld::active() { return activeWorld(); }

Vec3 PhysicsWorld::gravity() const { return impl_->gravity(); }
void PhysicsWorld::setGravity(Vec3 g) { impl_->setGravity(g); }

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  // Edits a copy and hands it back whole, so a single pair takes the same setMatrix() path as a
  // full replacement.
  LayerCollisionMatrix m = impl_->matrix();
  m.set(a, b, collide);
  impl_->setMatrix(m);
}

bool PhysicsWorld::layersCollide(int a, int b) const { return impl_->matrix().collide(a, b); }
const LayerCollisionMatrix& PhysicsWorld::layerMatrix() const { return impl_->matrix(); }
void PhysicsWorld::setLayerMatrix(const LayerCollisionMatrix& m) { impl_->setMatrix(m); }

void PhysicsWorld::loadLayerMatrix(const nlohmann::json& ignoredPairs, LoadContext& ctx) {
  // Parsing finishes before setMatrix() runs, so a DataError leaves the old matrix in force.
  impl_->setMatrix(LayerCollisionMatrix::fromIgnoredPairs(ignoredPairs, ctx));
}

void PhysicsWorld::loadLayerMatrix(const nlohmann::json& ignoredPairs) {
  LoadContext ctx = LoadContext::runtime();
  loadLayerMatrix(ignoredPairs, ctx);
}

std::optional<RaycastHit> PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, bool includeTriggers,
                                                uint32_t layerMask) {
  return impl_->raycast(origin, direction, maxDistance, includeTriggers, layerMask);
}

void PhysicsWorld::step(float dt) { impl_->step(dt); }

uint64_t PhysicsWorld::stateHash() const { return impl_->stateHash(); }

}  // namespace eng
