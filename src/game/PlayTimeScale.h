#pragma once
// Normal play runs at the controller's speed, not at 1: every freeze or slow
// motion that ends hands this speed back.

namespace game {

// The controller's `tScale`, or 1 when there is no controller.
float playTimeScale();
void resumePlayTimeScale();

}  // namespace game
