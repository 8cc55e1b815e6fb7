#pragma once
// Puts its object (and the colliders on it and its children) under the
// physics simulation. Dynamic bodies move by gravity and contacts and the
// world writes their pose back to the transform after each step; kinematic
// ones move only when code moves their transform. Writing the transform of
// either is a teleport: the body jumps there without sweeping the way.
#include <cstdint>

#include "engine/core/Reflection.h"

namespace eng {

namespace physics {
struct BodyRecord;
class WorldImpl;
}  // namespace physics

// Instantaneous pushes only: the game never applies continuous forces.
enum class ForceMode {
  Impulse,         // momentum: the velocity changes by force / mass
  VelocityChange,  // the velocity changes by the value given, whatever the mass
};

// Axes the simulation may not move or turn the body along (world axes).
enum class RigidbodyConstraints : uint32_t {
  None = 0,
  FreezePositionX = 1u << 0,
  FreezePositionY = 1u << 1,
  FreezePositionZ = 1u << 2,
  FreezeRotationX = 1u << 3,
  FreezeRotationY = 1u << 4,
  FreezeRotationZ = 1u << 5,
  FreezePosition = (1u << 0) | (1u << 1) | (1u << 2),
  FreezeRotation = (1u << 3) | (1u << 4) | (1u << 5),
  FreezeAll = (1u << 6) - 1,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr bool any(RigidbodyConstraints c) { return c != RigidbodyConstraints::None; }

class Rigidbody final : public Component {
public:
  static constexpr float kMinMass = 1e-7f;

  ~Rigidbody() override;

  float mass() const { return mass_; }
  // Masses below kMinMass (zero, negative, NaN) are raised to it with a warning.
  void setMass(float mass);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on);
  bool isKinematic() const { return isKinematic_; }
  // Becoming kinematic stops the body; becoming dynamic again starts it at rest.
  void setIsKinematic(bool on);
  RigidbodyConstraints constraints() const { return constraints_; }
  // Freezing an axis also drops the velocity along it.
  void setConstraints(RigidbodyConstraints c);

  // Units per second, world space. Zero for kinematic bodies.
  Vec3 velocity() const;
  void setVelocity(Vec3 v);
  // Radians per second about world axes.
  Vec3 angularVelocity() const;
  void setAngularVelocity(Vec3 w);
  // Takes effect at once; ignored by kinematic bodies.
  void addForce(Vec3 force, ForceMode mode);

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<Rigidbody>& b);

private:
  friend class physics::WorldImpl;
  void changed();

  float mass_ = 1.0f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
  // Velocities given before the world has built the body.
  Vec3 velocity_{0, 0, 0};
  Vec3 angularVelocity_{0, 0, 0};
  physics::BodyRecord* record_ = nullptr;
};

}  // namespace eng
