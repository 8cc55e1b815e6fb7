/*
 * Turns an update mode into the matching time step of the frame.
 */
#include "engine/anim/AnimationUpdateMode.h"

#include "engine/core/Time.h"

namespace eng {

float animationDeltaTime(AnimationUpdateMode mode) {
  return mode == AnimationUpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

}  // namespace eng
