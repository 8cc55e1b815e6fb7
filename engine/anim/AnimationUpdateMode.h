#pragma once
// Which clock drives an animator or director: game time (stands still at
// time scale 0) or unscaled time (menus and pauses keep moving).
#include "engine/core/Codec.h"

namespace eng {

enum class AnimationUpdateMode { Normal, UnscaledTime };

// "Normal" / "UnscaledTime" in data; 0 / 1 are accepted too.
template <> struct Codec<AnimationUpdateMode> {
  static Json toJson(AnimationUpdateMode m) { return m == AnimationUpdateMode::Normal ? "Normal" : "UnscaledTime"; }
  static void fromJson(AnimationUpdateMode& m, const Json& j, LoadContext& ctx) {
    if (j == "Normal" || j == 0) {
      m = AnimationUpdateMode::Normal;
    } else if (j == "UnscaledTime" || j == 1) {
      m = AnimationUpdateMode::UnscaledTime;
    } else {
      ctx.fail("expected \"Normal\" or \"UnscaledTime\"");
    }
  }
};

// The step of that clock in the current frame.
float animationDeltaTime(AnimationUpdateMode mode);

}  // namespace eng
