#pragma once
// Math in the game's convention: left-handed, +y up, +z forward, angles in
// degrees. Quaternions use the usual Hamilton formulas, so a +90 degree turn
// about +y maps +z to +x (forward turns right when seen from above).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace vec3 {
inline constexpr Vec3 zero{0, 0, 0};
inline constexpr Vec3 one{1, 1, 1};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 back{0, 0, -1};
}  // namespace vec3

inline Quat identityQuat() { return Quat(1, 0, 0, 0); }

// Euler angles applied as one rotation: z first, then x, then y.
Quat quatFromEuler(Vec3 eulerDegrees);
// Decomposes back with every angle in [0, 360).
Vec3 eulerFromQuat(Quat q);
Quat angleAxis(float degrees, Vec3 axis);
// Rotation whose +z looks along `forward` with +y as close to `up` as possible;
// identity for a zero direction.
Quat lookRotation(Vec3 forward, Vec3 up = vec3::up);
// Shortest rotation taking direction `from` to direction `to`.
Quat fromToRotation(Vec3 from, Vec3 to);
float angleBetween(Quat a, Quat b);
Quat rotateTowards(Quat from, Quat to, float maxDegrees);
Quat slerp(Quat a, Quat b, float t);  // t clamped to [0, 1]
Quat normalizeQuat(Quat q);

// Unit vector, or zero when the length is at most 1e-5.
Vec3 normalizeOrZero(Vec3 v);
// Squared distance below 1e-10, as the game's vector equality.
bool approxEqual(Vec3 a, Vec3 b);
bool approxEqual(Vec4 a, Vec4 b);
float angleBetween(Vec3 from, Vec3 to);  // degrees, 0..180
Vec3 lerpClamped(Vec3 a, Vec3 b, float t);
// Interpolates direction by angle and the length linearly; t clamped.
Vec3 slerpVector(Vec3 a, Vec3 b, float t);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
float moveTowards(float current, float target, float maxDelta);
float lerpClamped(float a, float b, float t);
float inverseLerp(float a, float b, float v);
float repeat(float t, float length);
// Shortest signed difference between two angles in degrees.
float deltaAngle(float current, float target);

Mat4 trsMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace eng
