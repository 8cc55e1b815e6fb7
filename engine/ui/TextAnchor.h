#pragma once
// Where text sits in its rect: one of nine anchors.
#include "engine/core/Codec.h"

namespace eng {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// -1, 0 or +1 across (left to right) and up (bottom to top).
inline int horizontalOf(TextAnchor a) { return static_cast<int>(a) % 3 - 1; }
inline int verticalOf(TextAnchor a) { return 1 - static_cast<int>(a) / 3; }

// By name ("MiddleCenter") or number (0 = UpperLeft ... 8 = LowerRight).
template <> struct Codec<TextAnchor> {
  static Json toJson(TextAnchor a);
  static void fromJson(TextAnchor& a, const Json& j, LoadContext& ctx);
};

}  // namespace eng
