/*
 * Implements the rotation, vector and scalar helpers on top of glm, converting between the degrees
 * of the interface and the radians glm expects. Degenerate input, such as zero-length or opposite
 * vectors, is caught before a division or normalize that would give NaN. Interpolation factors are
 * clamped, and results of acos and asin are protected by clamping their arguments, since rounding
 * can push a dot product just past 1.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace eng {
namespace {
constexpr float kDeg = 3.14159265358979323846f / 180.0f;

// Maps an angle into [0, 360): -90 becomes 270 and 725 becomes 5.
float wrap360(float a) {
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  // fmod of a tiny negative can round back up to exactly 360.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}
}  // namespace

Quat angleAxis(float degrees, Vec3 axis) { return glm::angleAxis(degrees * kDeg, glm::normalize(axis)); }

Quat quatFromEuler(Vec3 e) {
  return angleAxis(e.y, vec3::up) * angleAxis(e.x, vec3::right) * angleAxis(e.z, vec3::forward);
}

Vec3 eulerFromQuat(Quat q) {
  // R = Ry * Rx * Rz: element (row 1, column 2) is -sin(x).
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // glm is column-major: m[col][row].
  const float r12 = m[2][1];
  const float sx = std::clamp(-r12, -1.0f, 1.0f);
  float x, y, z;
  // Near x = 90 degrees, cos(x) scales all four atan2 arguments towards zero, so y and z can no
  // longer be told apart. The limit is reached about 0.26 degrees from vertical.
  if (std::abs(sx) < 0.99999f) {
    x = std::asin(sx);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put the whole twist into y.
    x = sx > 0 ? 1.5707963f : -1.5707963f;
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrap360(x / kDeg), wrap360(y / kDeg), wrap360(z / kDeg)};
}

Quat lookRotation(Vec3 forward, Vec3 up) {
  const float len = glm::length(forward);
  if (len <= 1e-5f) return identityQuat();
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) <= 1e-5f) {
    // Looking straight along `up`: any right vector orthogonal to f will do.
    r = glm::cross(std::abs(f.x) < 0.9f ? vec3::right : vec3::forward, f);
    r = glm::cross(f, r);
  }
  r = glm::normalize(r);
  // Since f and r are orthogonal unit vectors, u needs no normalizing. It is the given up
  // direction, tilted to be perpendicular to f.
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quat fromToRotation(Vec3 from, Vec3 to) {
  const Vec3 f = normalizeOrZero(from), t = normalizeOrZero(to);
  if (f == vec3::zero || t == vec3::zero) return identityQuat();
  const float d = glm::dot(f, t);
  // For opposite directions both 1 + d and the cross product below vanish, so a half turn about a
  // perpendicular axis is built instead.
  if (d < -0.999999f) {
    Vec3 axis = glm::cross(vec3::right, f);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(vec3::up, f);
    return glm::angleAxis(3.14159265358979f, glm::normalize(axis));
  }
  const Vec3 c = glm::cross(f, t);
  // With w = 1 + cos and a vector part of length sin, normalizing yields the half-angle
  // quaternion. For a 90 degree turn, (1, axis) becomes w = 0.707, which is cos 45.
  return glm::normalize(Quat(1.0f + d, c.x, c.y, c.z));
}

float angleBetween(Quat a, Quat b) {
  // q and -q are the same rotation, so the sign of the dot product is dropped. Rotations closer
  // than about 0.16 degrees count as equal, which makes rotateTowards return its target.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f / kDeg;
}

Quat slerp(Quat a, Quat b, float t) { return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0f, 1.0f))); }

Quat rotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = angleBetween(from, to);
  if (angle == 0.0f) return to;
  // The step becomes a fraction of the whole angle: 30 degrees out of 90 gives t = 1/3.
  return glm::normalize(glm::slerp(from, to, std::min(1.0f, maxDegrees / angle)));
}

Quat normalizeQuat(Quat q) {
  const float len = glm::length(q);
  return len < 1e-8f ? identityQuat() : q / len;
}

Vec3 normalizeOrZero(Vec3 v) {
  const float len = glm::length(v);
  return len > 1e-5f ? v / len : vec3::zero;
}

bool approxEqual(Vec3 a, Vec3 b) {
  const Vec3 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

bool approxEqual(Vec4 a, Vec4 b) {
  const Vec4 d = a - b;
  return glm::dot(d, d) < 1e-10f;
}

float angleBetween(Vec3 from, Vec3 to) {
  const float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f)) / kDeg;
}

Vec3 lerpClamped(Vec3 a, Vec3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float lerpClamped(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Also works for a descending range: a = 10, b = 0, v = 7.5 gives 0.25.
float inverseLerp(float a, float b, float v) { return a == b ? 0.0f : std::clamp((v - a) / (b - a), 0.0f, 1.0f); }

Vec3 slerpVector(Vec3 a, Vec3 b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return lerpClamped(a, b, t);
  const Vec3 na = a / la, nb = b / lb;
  const float dot = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
  const float theta = std::acos(dot);
  Vec3 dir;
  if (theta < 1e-5f) {
    dir = na;
  } else {
    Vec3 axis = glm::cross(na, nb);
    if (glm::length(axis) < 1e-6f) {
      // Opposite vectors: turn about any perpendicular axis.
      axis = glm::cross(na, std::abs(na.x) < 0.9f ? vec3::right : vec3::up);
    }
    dir = glm::angleAxis(theta * t, glm::normalize(axis)) * na;
  }
  // The length is blended apart from the direction: lengths 2 and 4 at t = 0.5 give 3.
  return dir * (la + (lb - la) * t);
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
  const Vec3 d = target - current;
  const float len = glm::length(d);
  if (len <= maxDistance || len == 0.0f) return target;
  return current + d / len * maxDistance;
}

float moveTowards(float current, float target, float maxDelta) {
  if (std::abs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

// floor makes negative input wrap upwards, so -30 with length 360 gives 330; the clamp absorbs
// rounding at the ends.
float repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

// From 350 to 10 the raw difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
// -20. Exactly half a turn stays +180.
float deltaAngle(float current, float target) {
  float d = repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

Mat4 trsMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns applies scale before rotation; translation goes in last and stays
  // unscaled.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

}  // namespace eng
