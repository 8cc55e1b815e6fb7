#pragma once
// The machinery behind PhysicsWorld: the Bullet world, the records of every
// enabled collider and body, the sync from transforms before each step and
// the write-back after it.
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/internal/BodyRecord.h"
#include "engine/physics/internal/ColliderRecord.h"
#include "engine/physics/internal/ContactTracker.h"
#include "engine/physics/internal/PairFilter.h"

namespace eng {
class Scene;
}

namespace eng::physics {

class WorldImpl {
public:
  explicit WorldImpl(const PhysicsWorldDef& def);
  ~WorldImpl();
  WorldImpl(const WorldImpl&) = delete;
  WorldImpl& operator=(const WorldImpl&) = delete;

  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void addBody(Rigidbody& rb);
  void removeBody(Rigidbody& rb);
  // Takes in what is already enabled in `scene`.
  void adopt(const Scene& scene);

  // Applies a body's settings at once (its setters call this), so code that
  // makes a body dynamic and then pushes it sees a dynamic body.
  void applySettings(BodyRecord& b);

  // Carries code-made changes (new colliders, moves, flags) into Bullet.
  void sync();
  void step(float dt);

  std::optional<RaycastHit> raycast(Vec3 origin, Vec3 direction, float maxDistance, bool includeTriggers,
                                    uint32_t layerMask);
  uint64_t stateHash() const;

  Vec3 gravity() const { return gravity_; }
  void setGravity(Vec3 g);
  const LayerCollisionMatrix& matrix() const { return matrix_; }
  void setMatrix(const LayerCollisionMatrix& m);


private:
  void syncCollider(ColliderRecord& rec);
  void syncBody(BodyRecord& b);
  BodyRecord* resolveBody(const Collider& c) const;
  void leaveBullet(ColliderRecord& rec);
  void detachPart(ColliderRecord& rec);
  void placeOwnObject(ColliderRecord& rec, BodyRecord* body, bool refilter);
  void buildBody(BodyRecord& b);
  void rebuildBodyShape(BodyRecord& b);
  void refreshBodyProxy(BodyRecord& b);
  void takeOut(BodyRecord& b);
  void putIn(BodyRecord& b);
  void teleport(BodyRecord& b);
  void writeBack();
  void destroyBody(BodyRecord& b);
  // Bullet's contact pools are filled in when the world is made; its defaults
  // reserve 4 MiB. Past a full pool Bullet allocates each new contact, so the
  // size only sets what is reserved up front.
  static btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
  }

  // Bullet's pieces, in the order they must be built (and torn down in reverse).
  btDefaultCollisionConfiguration config_{poolSizes()};
  FilteringDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  PairFilter filter_;

  Vec3 gravity_;
  LayerCollisionMatrix matrix_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<BodyRecord*> writeOrder_;
  bool writeOrderDirty_ = true;
  uint64_t nextOrder_ = 0;
  uint64_t steps_ = 0;
  uint64_t bodyEpoch_ = 1;    // bumped when bodies come or go: colliders look for theirs again
  uint64_t filterEpoch_ = 1;  // bumped when the layer matrix changes: every object is filtered again
  ContactTracker tracker_;
  std::vector<EnterEvent> entered_;
};

}  // namespace eng::physics
