#pragma once
// Turns Bullet's contact manifolds into "started touching" moments per pair
// of colliders. A pair enters when it first has a point within touching
// distance and leaves only when Bullet drops all its points, so a body
// resting on the floor, jittering by a hair, never enters twice.
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/internal/EnterEvent.h"

class btDispatcher;

namespace eng::physics {

struct ColliderRecord;
struct ProxyInfo;

class ContactTracker {
public:
  // Points this close or overlapping count as touching; Bullet keeps points
  // a little further apart, which is what keeps a touching pair touching.
  static constexpr float kTouchDistance = 0.005f;

  // Reads the manifolds after a step; appends the pairs that started touching,
  // in the order Bullet holds them (the same in every identical run).
  void update(btDispatcher& dispatcher, std::vector<EnterEvent>& entered);
  // Drops every pair of `collider`: after it is disabled or changes between
  // trigger and solid, touching again is a new enter.
  void forget(const Collider& collider);

private:
  struct Key {
    ObjectId a, b;
    friend bool operator==(const Key&, const Key&) = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };

  void visit(ColliderRecord& a, ColliderRecord& b, const ProxyInfo& pa, const ProxyInfo& pb, bool touching,
             Vec3 point, std::vector<EnterEvent>& entered);

  // Touching pairs and the update in which Bullet last had a point for them;
  // kept from step to step, so resting pairs cost no allocation.
  std::unordered_map<Key, uint64_t, KeyHash> touching_;
  uint64_t updates_ = 0;
};

}  // namespace eng::physics
