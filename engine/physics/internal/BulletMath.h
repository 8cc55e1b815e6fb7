#pragma once
// Conversions between the engine's glm types and Bullet's. Both use the same
// left-handed, +y up world, so values pass through unchanged.
#include <LinearMath/btTransform.h>

#include "engine/core/Math.h"

namespace eng::physics {

inline btVector3 toBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat toQuat(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform toBt(Vec3 position, Quat rotation) { return btTransform(toBt(rotation), toBt(position)); }

}  // namespace eng::physics
