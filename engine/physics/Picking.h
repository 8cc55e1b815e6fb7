#pragma once
// Which collider a pointer press lands on. The input side builds the ray
// from the camera through the pointer; picking sees triggers too, since the
// game's pressable objects are often trigger volumes.
#include <optional>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace eng {

// Nearest collider of the active world along the ray; nullopt with no world or no hit.
std::optional<RaycastHit> pickCollider(Vec3 origin, Vec3 direction,
                                       uint32_t layerMask = PhysicsWorld::kDefaultRaycastLayers);

}  // namespace eng
