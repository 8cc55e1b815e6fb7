/*
 * Keeps a Bullet world in step with the engine's colliders and rigidbodies. Components register
 * records; sync() then compares each record with its component and rebuilds only what changed,
 * colliders before bodies, because colliders decide what a body's shape is made of. step() runs
 * sync, simulates, writes the poses back to the transforms and finally delivers new contacts,
 * while raycast() runs sync and tests the shapes directly. Version and epoch numbers on the
 * records tell sync what is stale. Shapes belong to the records, so Bullet objects must let go of
 * them before they are replaced.
 */
#include "engine/physics/internal/WorldImpl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ContactDelivery.h"
#include "engine/physics/internal/SurfaceMixing.h"

namespace eng::physics {
namespace {

// A little spin damping, so a marble left rolling on flat ground settles.
constexpr btScalar kAngularDamping = 0.05f;
// Below this, a part's place in its body is taken as unchanged (float noise
// from re-deriving it after the body moved).
constexpr btScalar kSamePlace = 1e-5f;
// Sweeps catch bodies that would pass through a wall within one step.
constexpr btScalar kSweepRadiusShare = 0.8f;

// Something marked destroyed counts as gone at once, even while its record is still registered.
bool wanted(const Component& c) { return !c.destroyed() && !c.gameObject().destroyed(); }

btTransform objectPose(const Transform& t) { return toBt(t.position(), t.rotation()); }

// The shape sits at the collider's centre carried through the whole
// transform (scale included), turned like the object.
btTransform shapeFrame(const Transform& t, Vec3 center) { return toBt(t.transformPoint(center), t.rotation()); }

// Compares squared lengths so that no roots are needed. The basis rows are checked as well, since
// a part can turn without moving its origin.
bool samePlace(const btTransform& a, const btTransform& b) {
  constexpr btScalar eps2 = kSamePlace * kSamePlace;
  if ((a.getOrigin() - b.getOrigin()).length2() > eps2) return false;
  for (int r = 0; r < 3; ++r)
    if ((a.getBasis()[r] - b.getBasis()[r]).length2() > eps2) return false;
  return true;
}

// A layer outside 0 to 31 gets no bit, so it matches no mask; shifting by such a number would be
// undefined.
uint32_t layerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

int depthOf(const Transform& t) {
  int d = 0;
  for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
  return d;
}

}  // namespace

WorldImpl::WorldImpl(const PhysicsWorldDef& def) : gravity_(def.gravity) {
  world_.setGravity(toBt(gravity_));
  // Set before any object is added, so that no overlapping pair is formed without the filter.
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
  // Static scenery sleeps; sync refreshes its boxes when code moves it.
  world_.setForceUpdateAllAabbs(false);
  installPartFilter();
  installSurfaceMixing();
}

WorldImpl::~WorldImpl() {
  for (auto& b : bodies_) {
    takeOut(*b);
    // With the pointer cleared, a component that outlives the world and unregisters later finds no
    // record and returns early.
    b->rb->record_ = nullptr;
  }
  for (auto& rec : colliders_) {
    if (rec->object && rec->object->getBroadphaseHandle()) world_.removeCollisionObject(rec->object.get());
    rec->collider->record_ = nullptr;
  }
}

// --- registration ------------------------------------------------------------

void WorldImpl::addCollider(Collider& c) {
  // Only the record is made here; the shape and its Bullet object come with the next sync.
  auto rec = std::make_unique<ColliderRecord>();
  rec->collider = &c;
  rec->world = this;
  // The counter only goes up, so sorting by order reproduces the registration sequence however
  // often colliders come and go.
  rec->order = ++nextOrder_;
  c.record_ = rec.get();
  colliders_.push_back(std::move(rec));
}

// Runs from destructors too: touches only records, never the component's
// object or transform, which may be half torn down.
void WorldImpl::removeCollider(Collider& c) {
  ColliderRecord* rec = c.record_;
  if (!rec) return;
  // Bullet has to release the shape first, because erasing the record at the end frees it.
  leaveBullet(*rec);
  tracker_.forget(c);
  c.record_ = nullptr;
  std::erase_if(colliders_, [rec](const std::unique_ptr<ColliderRecord>& p) { return p.get() == rec; });
}

void WorldImpl::addBody(Rigidbody& rb) {
  auto b = std::make_unique<BodyRecord>();
  b->rb = &rb;
  b->world = this;
  rb.record_ = b.get();
  bodies_.push_back(std::move(b));
  // Makes each collider look up its body again at the next sync, since the new body may now be the
  // one it moves with.
  ++bodyEpoch_;
  writeOrderDirty_ = true;
}

void WorldImpl::removeBody(Rigidbody& rb) {
  BodyRecord* b = rb.record_;
  if (!b) return;
  // Must run before the record is erased: it clears the pointers that colliders hold to this body.
  destroyBody(*b);
  rb.record_ = nullptr;
  std::erase_if(bodies_, [b](const std::unique_ptr<BodyRecord>& p) { return p.get() == b; });
  ++bodyEpoch_;
  writeOrderDirty_ = true;
}

void WorldImpl::adopt(const Scene& scene) {
  scene.forEachObject(
      [this](GameObject& go) {
        for (const auto& comp : go.components()) {
          if (!comp->isActiveAndEnabled()) continue;
          // The record_ checks keep components that are already registered from getting a second
          // record.
          if (auto* rb = dynamic_cast<Rigidbody*>(comp.get()); rb && !rb->record_) addBody(*rb);
          if (auto* c = dynamic_cast<Collider*>(comp.get()); c && !c->record_) addCollider(*c);
        }
      },
      false);
}

// Keeps the body's motion on the component, so disabling and enabling it again
// carries on where it was.
void WorldImpl::destroyBody(BodyRecord& b) {
  // An unconfigured body has not yet received the component's saved velocities, so copying from it
  // would wipe them. A kinematic body has none worth keeping.
  if (b.body && b.configured && !b.kinematic) {
    b.rb->velocity_ = toVec3(b.body->getLinearVelocity());
    b.rb->angularVelocity_ = toVec3(b.body->getAngularVelocity());
  }
  takeOut(b);
  for (ColliderRecord* m : b.members) {
    m->member = false;
    m->part = false;
  }
  // Searches all colliders and not just members, because triggers also point at the body they move
  // with without being members.
  for (auto& rec : colliders_)
    if (rec->body == &b) {
      rec->body = nullptr;
      rec->wantedBody = nullptr;
      rec->proxy.body = nullptr;
      rec->proxyEpoch = 0;
    }
  b.members.clear();
  b.parts.clear();
  // The body goes before the compound it uses as its shape.
  b.body.reset();
  b.compound.reset();
  b.configured = false;
  // A body built later from this record is fresh, so applySettings gives it the velocities saved
  // above.
  b.fresh = true;
  b.shapeDirty = true;
}

// --- colliders ---------------------------------------------------------------

BodyRecord* WorldImpl::resolveBody(const Collider& c) const {
  // A rigidbody that is unregistered, registered with another world or destroyed does not count;
  // the collider is then treated as static scenery.
  Rigidbody* rb = c.attachedRigidbody();
  return rb && rb->record_ && rb->record_->world == this && wanted(*rb) ? rb->record_ : nullptr;
}

void WorldImpl::leaveBullet(ColliderRecord& rec) {
  if (rec.object) {
    if (rec.object->getBroadphaseHandle()) world_.removeCollisionObject(rec.object.get());
    rec.object.reset();
  }
  // Detaching also takes the whole body out of Bullet until its shape is rebuilt.
  if (rec.member) detachPart(rec);
}

// The body's shape points at the part's shape, so the body leaves Bullet
// until sync rebuilds it.
void WorldImpl::detachPart(ColliderRecord& rec) {
  BodyRecord* b = rec.body;
  rec.member = false;
  rec.part = false;
  if (!b) return;
  std::erase(b->members, &rec);
  std::erase(b->parts, &rec);
  b->shapeDirty = true;
  takeOut(*b);
}

void WorldImpl::syncCollider(ColliderRecord& rec) {
  Collider& c = *rec.collider;
  if (!wanted(c)) {
    // Destroyed this frame: gone for the simulation already.
    leaveBullet(rec);
    rec.shape.reset();
    rec.failed = true;
    return;
  }
  const Transform& t = c.transform();
  const uint64_t version = t.version();
  const bool moved = version != rec.seenVersion;
  // Looking up the body is repeated only when the transform changed or a body came or went;
  // otherwise the cached wantedBody is used.
  if (moved || rec.resolvedEpoch != bodyEpoch_) {
    rec.wantedBody = resolveBody(c);
    rec.resolvedEpoch = bodyEpoch_;
  }
  BodyRecord* body = rec.wantedBody;
  const bool trigger = c.isTrigger();
  const int layer = c.gameObject().layer();
  ColliderShape desc = c.shape();
  const Vec3 scale = moved ? t.lossyScale() : rec.scale;

  // The contact changes its kind, so the old pair is dropped and a touch that continues is
  // reported afresh as the new kind.
  if (rec.shape && trigger != rec.trigger) tracker_.forget(c);
  // The last clause covers the first build. Once a description has failed it is not retried, nor
  // its error logged again, until the description or the scale changes.
  const bool reshaped = !(desc == rec.desc) || scale != rec.scale || (!rec.shape && !rec.failed);
  if (reshaped) {
    // Bullet still points at the old shape, through the collider's own object or the body's
    // compound, so both must let go before it is replaced.
    leaveBullet(rec);
    std::string why;
    rec.shape = buildShape(desc, scale, why);
    rec.failed = !rec.shape;
    rec.desc = std::move(desc);
    rec.scale = scale;
    // The user pointer leads from a Bullet shape back to its record; the part filter and the
    // surface mixing both depend on it.
    if (rec.shape)
      rec.shape->shape->setUserPointer(&rec);
    else
      log::error("{} on '{}' cannot collide: {}", c.typeInfo().name(), c.name(), why);
  }
  if (!rec.shape) {
    rec.seenVersion = version;
    return;
  }

  const bool relayered = layer != rec.layer;
  // Has to be worked out before the next two lines overwrite the old trigger flag and layer it
  // compares with.
  const bool refilter =
      !rec.object || rec.body != body || trigger != rec.trigger || relayered || rec.proxyEpoch != filterEpoch_;
  rec.trigger = trigger;
  rec.layer = layer;
  if (body && !trigger) {
    // A collider that was scenery or a trigger until now gives up its own object, or it would
    // exist in Bullet twice.
    if (rec.object) {
      if (rec.object->getBroadphaseHandle()) world_.removeCollisionObject(rec.object.get());
      rec.object.reset();
    }
    // Also true after a reshape, because leaveBullet cleared member; that is how a new shape gets
    // into the body again.
    const bool joined = !rec.member || rec.body != body;
    if (joined) {
      if (rec.member) detachPart(rec);
      rec.body = body;
      rec.member = true;
      body->members.push_back(&rec);
      body->shapeDirty = true;
    }
    if (relayered) body->proxyEpoch = 0;
    if (moved || joined) {
      // The shape's place relative to the body's object. With an unturned body at (10, 0, 0) and
      // the shape's centre at (10, 2, 0) the offset is (0, 2, 0).
      const btTransform inBody = objectPose(body->rb->transform()).inverse() * shapeFrame(t, rec.desc.center);
      // When the body and its collider move together the offset stays the same but for rounding,
      // so the costly rebuild is skipped.
      if (joined || !samePlace(inBody, rec.inBody)) {
        rec.inBody = inBody;
        body->shapeDirty = true;
      }
    }
  } else {
    if (rec.member) detachPart(rec);
    // Triggers remember their body too, so the filter can keep them from meeting that same body.
    rec.body = body;
    if (refilter || moved) placeOwnObject(rec, body, refilter);
    rec.proxyEpoch = filterEpoch_;
  }
  rec.seenVersion = version;
}

void WorldImpl::placeOwnObject(ColliderRecord& rec, BodyRecord* body, bool refilter) {
  const Collider& c = *rec.collider;
  const btTransform pose = shapeFrame(c.transform(), rec.desc.center);
  // Only the pose changed, so the object stays in the world and its overlapping pairs survive.
  if (rec.object && !refilter) {
    rec.object->setWorldTransform(pose);
    world_.updateSingleAabb(rec.object.get());
    // step() raises the counter before simulating, so steps_ + 1 is the number of the next step,
    // the one in which the dispatcher measures this object again.
    rec.proxy.placedAt = steps_ + 1;
    return;
  }
  if (!rec.object) rec.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *rec.object;
  // Pairs are filtered when boxes start to overlap, so the object is taken out and added again for
  // new layers or a new trigger flag to take effect.
  if (o.getBroadphaseHandle()) world_.removeCollisionObject(&o);
  o.setCollisionShape(rec.shape->shape.get());
  int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
  if (rec.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o.setCollisionFlags(flags);
  // Asleep, Bullet leaves its box alone each step; sync refreshes it on moves.
  o.forceActivationState(ISLAND_SLEEPING);
  rec.proxy = ProxyInfo{};
  rec.proxy.single = &rec;
  rec.proxy.body = body;
  rec.proxy.owner = &c.gameObject();
  rec.proxy.layerBits = layerBit(rec.layer);
  rec.proxy.touchMask = matrix_.row(rec.layer);
  rec.proxy.trigger = rec.trigger;
  rec.proxy.placedAt = steps_ + 1;
  // Bullet keeps this address. It stays valid because records are held by pointer and do not move
  // when the list grows.
  o.setUserPointer(&rec.proxy);
  // The pose is set before adding, since Bullet computes the object's first box from it.
  o.setWorldTransform(pose);
  world_.addCollisionObject(&o);
}

// --- bodies ------------------------------------------------------------------

void WorldImpl::buildBody(BodyRecord& b) {
  // Mass 1 and the empty shape are placeholders until applySettings and rebuildBodyShape fill in
  // real values. There is no motion state; poses are read from and written to the body directly.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &b.empty, btVector3(0, 0, 0));
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b.proxy);
  b.body->setDamping(0, kAngularDamping);
  // Each body is given its own gravity, so switching it off is per body.
  b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  // Never asleep: a body resting on a collider that is switched off must fall.
  b.body->forceActivationState(DISABLE_DEACTIVATION);
  b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
  b.configured = false;
  b.fresh = true;
  b.shapeDirty = true;
  b.proxyEpoch = 0;
}

void WorldImpl::rebuildBodyShape(BodyRecord& b) {
  takeOut(b);
  const bool kinematic = b.rb->isKinematic();
  // Child order affects the order of contacts and so the result, so members are sorted by
  // registration and not by when they happened to join.
  std::sort(b.members.begin(), b.members.end(),
            [](const ColliderRecord* x, const ColliderRecord* y) { return x->order < y->order; });
  for (ColliderRecord* m : b.parts) m->part = false;
  b.parts.clear();
  b.hasConcavePart = false;
  for (ColliderRecord* m : b.members) {
    if (m->shape->concave && !kinematic) {
      if (!m->warnedLeftOut)
        log::error("MeshCollider on '{}' is left out of its dynamic body: meshes collide only as scenery or on "
                   "kinematic bodies",
                   m->collider->name());
      m->warnedLeftOut = true;
      continue;
    }
    m->part = true;
    b.hasConcavePart = b.hasConcavePart || m->shape->concave;
    b.parts.push_back(m);
  }

  b.compound.reset();
  // A body without usable parts still needs a shape, so it gets the empty one and keeps moving
  // without colliding.
  btCollisionShape* shape = &b.empty;
  b.principal.setIdentity();
  b.unitInertia.setZero();
  b.thinnest = 0;
  if (b.parts.size() == 1) {
    ColliderRecord& p = *b.parts.front();
    shape = p.shape->shape.get();
    // The body's frame is the part's own frame, so its inertia is exact.
    b.principal = p.inBody;
    p.inBodyFrame.setIdentity();
    // Inertia is computed for mass 1 and multiplied by the real mass in applySettings, so a change
    // of mass needs no rebuild.
    if (!p.shape->concave) shape->calculateLocalInertia(1, b.unitInertia);
    b.thinnest = p.shape->thinnest;
  } else if (!b.parts.empty()) {
    if (!kinematic) {
      // Mass spreads by volume; the body turns about the centre of mass on its principal axes.
      btCompoundShape probe(false, static_cast<int>(b.parts.size()));
      std::vector<btScalar> masses;
      btScalar total = 0;
      for (ColliderRecord* p : b.parts) {
        probe.addChildShape(p->inBody, p->shape->shape.get());
        masses.push_back(p->shape->volume);
        total += p->shape->volume;
      }
      if (total > 0) {
        // Turns volumes into shares that add up to 1, so the inertia is again for unit mass:
        // volumes 1 and 3 become 0.25 and 0.75.
        for (btScalar& m : masses) m /= total;
        probe.calculatePrincipalAxisTransform(masses.data(), b.principal, b.unitInertia);
      } else {
        probe.calculateLocalInertia(1, b.unitInertia);
      }
    }
    b.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.parts.size()));
    // Shifts the parts so that the centre of mass is the origin. Parts at x -1 and 1 with shares
    // 0.25 and 0.75 balance at 0.5 and end up at -1.5 and 0.5, if the axes need no turning.
    const btTransform toBody = b.principal.inverse();
    b.thinnest = b.parts.front()->shape->thinnest;
    for (ColliderRecord* p : b.parts) {
      p->inBodyFrame = toBody * p->inBody;
      b.compound->addChildShape(p->inBodyFrame, p->shape->shape.get());
      b.thinnest = std::min(b.thinnest, p->shape->thinnest);
    }
    shape = b.compound.get();
  }
  b.principalInverse = b.principal.inverse();
  b.body->setCollisionShape(shape);
  b.shapeDirty = false;
  // The inertia belongs to the new shape, so the mass must be applied again even if its value is
  // the same.
  b.massApplied = false;
  b.proxyEpoch = 0;
}

void WorldImpl::refreshBodyProxy(BodyRecord& b) {
  // The body leaves the world so that putIn adds it again and its pairs are filtered with the new
  // masks.
  takeOut(b);
  uint32_t bits = 0;
  for (const ColliderRecord* p : b.parts) bits |= layerBit(p->layer);
  b.proxy = ProxyInfo{};
  // Set only for one part; otherwise the contact tracker has to find the part for each point.
  b.proxy.single = b.parts.size() == 1 ? b.parts.front() : nullptr;
  b.proxy.body = &b;
  b.proxy.layerBits = bits;
  b.proxy.touchMask = matrix_.rowsOf(bits);
  b.proxy.dynamic = !b.kinematic;
  b.proxyEpoch = filterEpoch_;
}

void WorldImpl::applySettings(BodyRecord& b) {
  if (!b.body) return;  // built at the next sync
  const Rigidbody& rb = *b.rb;
  btRigidBody& body = *b.body;
  const bool kinematic = rb.isKinematic();
  if (!b.configured || kinematic != b.kinematic) {
    takeOut(b);
    // Whether a mesh part is included depends on the kinematic flag, so switching it calls for a
    // new shape when a mesh is among the members.
    if (b.configured)
      for (const ColliderRecord* m : b.members)
        if (m->shape->concave) b.shapeDirty = true;
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) {
      // Bullet marks a body with mass 0 as static. The flags were read before this call, so
      // setting them below removes that mark and leaves the body kinematic.
      body.setMassProps(0, btVector3(0, 0, 0));
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body.setCollisionFlags(flags);
    // Either way the body starts from rest: kinematic ones have no velocity of their own.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    b.kinematic = kinematic;
    b.massApplied = false;
    b.proxyEpoch = 0;
  }
  if (b.shapeDirty) return;  // sync rebuilds the shape and comes back here
  if (!kinematic && (!b.massApplied || b.mass != rb.mass())) {
    body.setMassProps(rb.mass(), b.unitInertia * rb.mass());
    // The inertia in world space is derived from the mass properties and would otherwise stay at
    // its old value until Bullet next refreshes it.
    body.updateInertiaTensor();
    b.mass = rb.mass();
    b.massApplied = true;
  }
  const btVector3 gravity = rb.useGravity() ? toBt(gravity_) : btVector3(0, 0, 0);
  if (gravity != b.gravity) {
    body.setGravity(gravity);
    b.gravity = gravity;
  }
  if (!b.configured || rb.constraints() != b.constraints || b.fresh) {
    // The factors are 0 on locked axes. Multiplying the current velocity by them stops motion
    // already under way along a newly locked axis.
    const btVector3 linear = toBt(freeLinearAxes(rb.constraints()));
    const btVector3 angular = toBt(freeAngularAxes(rb.constraints()));
    body.setLinearFactor(linear);
    body.setAngularFactor(angular);
    body.setLinearVelocity(body.getLinearVelocity() * linear);
    body.setAngularVelocity(body.getAngularVelocity() * angular);
    b.constraints = rb.constraints();
  }
  // A thinnest extent of 0.5 makes Bullet sweep a sphere of radius 0.4 once the body moves more
  // than 0.5 in a step. A threshold of 0 turns sweeping off.
  body.setCcdMotionThreshold(kinematic ? 0 : b.thinnest);
  body.setCcdSweptSphereRadius(kinematic ? 0 : b.thinnest * kSweepRadiusShare);
  b.configured = true;
  // Comes after the mode change above, which zeroes the velocities, and after the factors are set,
  // which mask the restored values.
  if (b.fresh && !kinematic) {
    body.setLinearVelocity(toBt(rb.velocity_) * body.getLinearFactor());
    body.setAngularVelocity(toBt(rb.angularVelocity_) * body.getAngularFactor());
  }
  b.fresh = false;
  // The proxy must be current before putIn, because adding the body runs the pair filter on it.
  if (b.proxyEpoch != filterEpoch_) refreshBodyProxy(b);
  putIn(b);
}

void WorldImpl::syncBody(BodyRecord& b) {
  if (!b.body) buildBody(b);
  applySettings(b);
  // Checked after applySettings, which can itself mark the shape dirty on a mode change. The
  // second call then applies the mass and puts the body back in.
  if (b.shapeDirty) {
    rebuildBodyShape(b);
    applySettings(b);
    // Needed even if the object did not move: the rebuild may have changed principal, and with it
    // the Bullet pose for the same object pose.
    teleport(b);
  } else if (b.rb->transform().version() != b.seenVersion) {
    teleport(b);
  }
  b.seenVersion = b.rb->transform().version();
}

// Moves the Bullet body to where its object now is, with nothing swept on the way.
void WorldImpl::teleport(BodyRecord& b) {
  const Transform& t = b.rb->transform();
  // Bullet's frame is the object's frame carried through principal; writeBack undoes this with
  // principalInverse.
  const btTransform pose = objectPose(t) * b.principal;
  b.body->setWorldTransform(pose);
  // Equal to the pose, so Bullet derives no velocity for a moved kinematic body.
  b.body->setInterpolationWorldTransform(pose);
  if (b.inWorld) world_.updateSingleAabb(b.body.get());
  // Remembering the pose lets writeBack tell a body the simulation moved from one that stayed
  // where it was put.
  b.written = pose;
  const int depth = depthOf(t);
  if (depth != b.depth) {
    b.depth = depth;
    writeOrderDirty_ = true;
  }
}

void WorldImpl::takeOut(BodyRecord& b) {
  if (!b.inWorld) return;
  world_.removeRigidBody(b.body.get());
  b.inWorld = false;
}

void WorldImpl::putIn(BodyRecord& b) {
  if (b.inWorld) return;
  world_.addRigidBody(b.body.get());
  b.inWorld = true;
}

// --- stepping ----------------------------------------------------------------

void WorldImpl::sync() {
  // Destroyed bodies go first, so that the raised epoch makes their colliders resolve again in the
  // loop below.
  for (auto& b : bodies_)
    if (b->body && !wanted(*b->rb)) {
      destroyBody(*b);
      ++bodyEpoch_;
    }
  // Runs before the bodies are synced, because it updates their member lists and marks their
  // shapes dirty.
  for (auto& rec : colliders_) syncCollider(*rec);
  for (auto& b : bodies_)
    if (wanted(*b->rb)) syncBody(*b);
}

void WorldImpl::writeBack() {
  if (writeOrderDirty_) {
    writeOrder_.clear();
    for (auto& b : bodies_) writeOrder_.push_back(b.get());
    // A parent's move carries its children, so parents are written first.
    std::stable_sort(writeOrder_.begin(), writeOrder_.end(),
                     [](const BodyRecord* x, const BodyRecord* y) { return x->depth < y->depth; });
    writeOrderDirty_ = false;
  }
  for (BodyRecord* b : writeOrder_) {
    // A kinematic body follows its object and not the other way round.
    if (!b->inWorld || b->kinematic) continue;
    const btTransform& pose = b->body->getWorldTransform();
    // Leaving a resting body's transform alone also keeps its version unchanged, so the next sync
    // has nothing to do for it.
    if (pose == b->written) continue;
    b->written = pose;
    const btTransform object = pose * b->principalInverse;
    Transform& t = b->rb->transform();
    t.setPosition(toVec3(object.getOrigin()));
    t.setRotation(toQuat(object.getRotation()));
    // Records the version this write produced; otherwise the next sync would take it for a move
    // made by code and teleport the body.
    b->seenVersion = t.version();
    // Members moved along with the body, so they are up to date as well. Triggers are not members,
    // and the next sync moves their objects.
    for (ColliderRecord* m : b->members) m->seenVersion = m->collider->transform().version();
  }
}

void WorldImpl::step(float dt) {
  sync();
  // Comes after sync, which stamped newly placed objects with this very number.
  dispatcher_.setStep(++steps_);
  // Saved now because solving contacts changes the velocities, while events report the speed
  // before the impact.
  for (auto& b : bodies_)
    if (b->inWorld) b->preStepVelocity = b->body->getLinearVelocity();
  // With 0 substeps Bullet advances once by exactly dt instead of dividing the time into fixed
  // steps.
  world_.stepSimulation(dt, 0);
  writeBack();
  std::vector<EnterEvent> events;
  // The events are moved to a local list, so handlers do not run while entered_ is being walked;
  // swapping keeps the allocated buffer.
  events.swap(entered_);
  events.clear();
  tracker_.update(dispatcher_, events);
  deliverEnters(events, matrix_);
  // Keep the buffer for the next step.
  events.clear();
  entered_.swap(events);
}

// --- queries -----------------------------------------------------------------

std::optional<RaycastHit> WorldImpl::raycast(Vec3 origin, Vec3 direction, float maxDistance, bool includeTriggers,
                                             uint32_t layerMask) {
  const Vec3 dir = normalizeOrZero(direction);
  // Written as a negation so that a distance that is not a number is refused too.
  if (dir == Vec3(0) || !(maxDistance > 0)) return std::nullopt;
  const float length = std::min(maxDistance, PhysicsWorld::kMaxRayDistance);
  // Brings in changes made since the last step, so the ray meets colliders where they are now.
  sync();
  const btTransform from(btQuaternion::getIdentity(), toBt(origin));
  const btTransform to(btQuaternion::getIdentity(), toBt(origin + dir * length));
  std::optional<RaycastHit> best;
  // Hit fractions lie between 0 and 1, so 2 lets the first hit through. On a tie the collider
  // registered earlier is kept.
  btScalar bestFraction = 2;
  for (auto& rec : colliders_) {
    if (!rec->shape || (rec->trigger && !includeTriggers) || !(layerMask & layerBit(rec->layer))) continue;
    btCollisionObject* owner = nullptr;
    btTransform at;
    if (rec->object && rec->object->getBroadphaseHandle()) {
      owner = rec->object.get();
      at = owner->getWorldTransform();
    } else if (rec->part && rec->body && rec->body->inWorld) {
      owner = rec->body->body.get();
      // A part has no object of its own, so its pose comes from the body's pose and its place in
      // the body's frame.
      at = owner->getWorldTransform() * rec->inBodyFrame;
    } else {
      continue;
    }
    btCollisionWorld::ClosestRayResultCallback hit(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, owner, rec->shape->shape.get(), at, hit);
    if (!hit.hasHit() || hit.m_closestHitFraction >= bestFraction) continue;
    bestFraction = hit.m_closestHitFraction;
    RaycastHit h;
    h.collider = rec->collider;
    h.point = toVec3(hit.m_hitPointWorld);
    h.normal = normalizeOrZero(toVec3(hit.m_hitNormalWorld));
    // The fraction is measured along the shortened ray: 0.25 of a length of 40 is a distance of
    // 10.
    h.distance = hit.m_closestHitFraction * length;
    best = h;
  }
  return best;
}

uint64_t WorldImpl::stateHash() const {
  uint64_t h = 1469598103934665603ull;  // FNV-1a
  auto mix = [&h](const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 1099511628211ull;
    }
  };
  for (const auto& b : bodies_) {
    if (!b->body) continue;
    const btTransform& t = b->body->getWorldTransform();
    const btQuaternion q = t.getRotation();
    const btVector3 &v = b->body->getLinearVelocity(), &w = b->body->getAngularVelocity();
    // Hashes the raw bytes of the floats, so the smallest difference in a pose or velocity counts,
    // even 0 against -0. Bodies are mixed in registration order, so that order matters too.
    const float values[13] = {t.getOrigin().x(), t.getOrigin().y(), t.getOrigin().z(), q.x(), q.y(), q.z(), q.w(),
                              v.x(), v.y(), v.z(), w.x(), w.y(), w.z()};
    mix(values, sizeof values);
  }
  return h;
}

void WorldImpl::setGravity(Vec3 g) {
  gravity_ = g;
  world_.setGravity(toBt(g));
  // Bodies ignore the world's gravity and carry their own, so each one is updated. One that is
  // unbuilt or awaiting a new shape gets it at the next sync.
  for (auto& b : bodies_) applySettings(*b);
}

void WorldImpl::setMatrix(const LayerCollisionMatrix& m) {
  if (m == matrix_) return;
  matrix_ = m;
  // Proxies with an older epoch are refreshed at the next sync, which adds their objects again.
  // The equality check above avoids that work when nothing changed.
  ++filterEpoch_;
}

}  // namespace eng::physics
