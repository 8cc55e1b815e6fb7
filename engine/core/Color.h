#pragma once
#include "engine/core/Math.h"

namespace eng {

// Linear RGBA with components in [0, 1].
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  Vec4 vec() const { return {r, g, b, a}; }
  static Color lerp(Color x, Color y, float t);
  // Squared RGBA distance below 1e-10.
  friend bool approxEqual(Color x, Color y) { return eng::approxEqual(x.vec(), y.vec()); }
  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace eng
