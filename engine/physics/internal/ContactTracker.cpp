/*
 * Compares the contact points Bullet holds after a step with the pairs already known to touch, and
 * reports the pairs that are new. update() walks the manifolds, resolves both sides of a contact
 * to collider records and hands them to visit(), which refreshes a known pair or stores a new one
 * and appends its event. The stamps in touching_ are checked against updates_ at the end, which
 * drops pairs that went unseen. The bodies' preStepVelocity has to be saved before the step, since
 * events copy it.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <limits>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/internal/BodyRecord.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ColliderRecord.h"
#include "engine/physics/internal/ProxyInfo.h"

namespace eng::physics {
namespace {

bool before(ObjectId x, ObjectId y) { return x.slot != y.slot ? x.slot < y.slot : x.generation < y.generation; }

// The part of a body a contact point belongs to. Bullet names the part by
// index, except that a mesh part puts its triangle's index there instead;
// then the part whose box lies nearest the point is taken.
ColliderRecord* partAt(const ProxyInfo& p, const btCollisionObject& obj, int index, const btVector3& at) {
  if (p.single) return p.single;
  const BodyRecord* b = p.body;
  if (!b || b->parts.empty()) return nullptr;
  // Child indices match parts because the compound is filled in parts order. With a mesh part the
  // index may be a triangle's, so even one within range proves nothing.
  if (!b->hasConcavePart && index >= 0 && index < static_cast<int>(b->parts.size()))
    return b->parts[static_cast<size_t>(index)];
  const btCompoundShape* cs = b->compound.get();
  if (!cs) return b->parts.front();
  ColliderRecord* best = nullptr;
  btScalar bestDistance = std::numeric_limits<btScalar>::max();
  for (int i = 0; i < cs->getNumChildShapes(); ++i) {
    btVector3 lo, hi;
    cs->getChildShape(i)->getAabb(obj.getWorldTransform() * cs->getChildTransform(i), lo, hi);
    // Clamping the point into the box gives the box's nearest point, so a point inside has
    // distance 0. With a box from 0 to 2 on x, a point at 5 clamps to 2 and adds 9 to the squared
    // distance.
    btVector3 nearest = at;
    nearest.setMax(lo);
    nearest.setMin(hi);
    const btScalar d = nearest.distance2(at);
    if (d < bestDistance) {
      bestDistance = d;
      best = b->parts[static_cast<size_t>(i)];
    }
  }
  return best;
}

Vec3 velocityOf(const ProxyInfo& p) { return p.body ? toVec3(p.body->preStepVelocity) : Vec3(0); }

Vec3 midpoint(const btManifoldPoint& pt) {
  return toVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * btScalar(0.5));
}

}  // namespace

size_t ContactTracker::KeyHash::operator()(const Key& k) const {
  // Multiplying one id before the xor spreads neighbouring slots: a plain xor would give slots 1
  // and 2 the same slot bits as slots 4 and 7, namely 3.
  const uint64_t a = (uint64_t{k.a.slot} << 32) | k.a.generation;
  const uint64_t b = (uint64_t{k.b.slot} << 32) | k.b.generation;
  return std::hash<uint64_t>{}(a * 0x9E3779B97F4A7C15ull ^ b);
}

void ContactTracker::visit(ColliderRecord& a, ColliderRecord& b, const ProxyInfo& pa, const ProxyInfo& pb,
                           bool touching, Vec3 point, std::vector<EnterEvent>& entered) {
  const ObjectId ia = a.collider->id(), ib = b.collider->id();
  // The key is sorted so that a pair is found whichever way round it arrives. The event keeps the
  // argument order, so each velocity stays with its own collider.
  const Key key = before(ia, ib) ? Key{ia, ib} : Key{ib, ia};
  if (auto it = touching_.find(key); it != touching_.end()) {
    it->second = updates_;  // any point at all keeps a touching pair touching
    return;
  }
  if (!touching) return;
  touching_.emplace(key, updates_);
  entered.push_back({a.collider, b.collider, pa.trigger || pb.trigger, point, velocityOf(pa), velocityOf(pb)});
}

void ContactTracker::update(btDispatcher& dispatcher, std::vector<EnterEvent>& entered) {
  ++updates_;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    const ProxyInfo* pa = infoOf(m->getBody0());
    const ProxyInfo* pb = infoOf(m->getBody1());
    if (!pa || !pb) continue;
    if (pa->single && pb->single) {
      bool touching = false;
      Vec3 point{0, 0, 0};
      for (int j = 0; j < count && !touching; ++j)
        if (const btManifoldPoint& pt = m->getContactPoint(j); pt.getDistance() <= kTouchDistance) {
          touching = true;
          point = midpoint(pt);
        }
      // Called even when no point is close enough: a remaining point must still refresh a known
      // pair's stamp, or the pair would be erased below and could enter again.
      visit(*pa->single, *pb->single, *pa, *pb, touching, point, entered);
      continue;
    }
    for (int j = 0; j < count; ++j) {
      const btManifoldPoint& pt = m->getContactPoint(j);
      ColliderRecord* ca = partAt(*pa, *m->getBody0(), pt.m_index0, pt.getPositionWorldOnA());
      ColliderRecord* cb = partAt(*pb, *m->getBody1(), pt.m_index1, pt.getPositionWorldOnB());
      if (ca && cb) visit(*ca, *cb, *pa, *pb, pt.getDistance() <= kTouchDistance, midpoint(pt), entered);
    }
  }
  // Pairs Bullet no longer holds a point for have come apart.
  std::erase_if(touching_, [this](const auto& entry) { return entry.second != updates_; });
}

void ContactTracker::forget(const Collider& collider) {
  const ObjectId id = collider.id();
  std::erase_if(touching_, [id](const auto& entry) { return entry.first.a == id || entry.first.b == id; });
}

}  // namespace eng::physics
