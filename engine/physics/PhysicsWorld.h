#pragma once
// The simulation every enabled collider and rigid body of the live scene
// belongs to. It steps from the frame loop's fixed phase (0.02 s of game
// time per step): objects moved by code are carried into the simulation
// first, dynamic bodies' poses are written back to their transforms after,
// and then collision-enter and trigger-enter reach both sides' components.
#include <cstdint>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

class LoadContext;
namespace physics {
class WorldImpl;
}

struct PhysicsWorldDef {
  Vec3 gravity{0.0f, -9.81f, 0.0f};  // units per second squared
  // Off for worlds a test or benchmark steps by hand.
  bool stepWithFrameLoop = true;
};

class PhysicsWorld {
public:
  // Every layer but 2 ("Ignore Raycast").
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
  // Rays are cut at this length; the game's scenes are far smaller.
  static constexpr float kMaxRayDistance = 1e4f;

  // The first world made becomes the active one and takes in the colliders
  // and bodies already enabled in the active scene.
  explicit PhysicsWorld(const PhysicsWorldDef& def = {});
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world colliders and bodies join when they are enabled; null if none.
  static PhysicsWorld* active();

  Vec3 gravity() const;
  void setGravity(Vec3 g);

  void setLayerCollision(int a, int b, bool collide);
  bool layersCollide(int a, int b) const;
  const LayerCollisionMatrix& layerMatrix() const;
  void setLayerMatrix(const LayerCollisionMatrix& m);
  // Replaces the matrix with one where only the listed pairs do not touch
  // (see LayerCollisionMatrix::fromIgnoredPairs). Throws DataError.
  void loadLayerMatrix(const nlohmann::json& ignoredPairs, LoadContext& ctx);
  void loadLayerMatrix(const nlohmann::json& ignoredPairs);

  // Nearest collider along the ray, from colliders as their transforms place
  // them now. Disabled colliders and layers outside the mask are skipped.
  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance = kMaxRayDistance,
                                    bool includeTriggers = true, uint32_t layerMask = kDefaultRaycastLayers);

  // One simulation step with its contact callbacks; the frame loop calls it.
  void step(float dt = Time::kFixedDeltaTime);

  // Digest of every body's position, rotation and velocities, for checking
  // that identical runs stay identical.
  uint64_t stateHash() const;

  physics::WorldImpl& impl() { return *impl_; }

private:
  std::unique_ptr<physics::WorldImpl> impl_;
  int hookId_ = 0;
};

}  // namespace eng
