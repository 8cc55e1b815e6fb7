#pragma once
// Base of every collision shape on an object. A collider with no rigid body
// on its object or a parent is static scenery (code may still move it); one
// under a body moves with that body. A trigger reports overlaps and blocks
// nothing. Any property may change at any time; the world picks the change up
// before its next step.
#include "engine/core/Reflection.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicMaterial.h"

namespace eng {

class Rigidbody;
namespace physics {
struct ColliderRecord;
class WorldImpl;
}  // namespace physics

class Collider : public Component {
public:
  ~Collider() override;

  // Shared surface values; empty means PhysicMaterial::defaults().
  Ref<PhysicMaterial> material;

  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool on) { isTrigger_ = on; }

  // The nearest enabled rigid body on this object or one of its parents.
  Rigidbody* attachedRigidbody() const;

  // World-space box around the collider as its transform places it now.
  virtual Bounds bounds() const = 0;
  Vec3 closestPointOnBounds(Vec3 p) const { return bounds().closestPoint(p); }

  // The geometry the world builds its collision shape from.
  virtual ColliderShape shape() const = 0;

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<Collider>& b);

protected:
  // Where a local point of the shape lands in the world.
  Vec3 worldPoint(Vec3 local) const;

private:
  friend class physics::WorldImpl;
  bool isTrigger_ = false;
  physics::ColliderRecord* record_ = nullptr;
};

}  // namespace eng
