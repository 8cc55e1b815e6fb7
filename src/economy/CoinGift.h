#pragma once
// The animated coin gift: the coins are owned and stored at once, then pop
// up one by one in front of the camera while the counter counts up, fast
// while many are left and slower for the last five. Real-time waits, so a
// paused game keeps counting.
#include "engine/core/Routine.h"

namespace game {

class Gcont;

inline constexpr double kGiftStartDelay = 0.5;
inline constexpr float kGiftFastDelay = 0.1f;
inline constexpr float kGiftSlowDelay = 0.3f;
// From this many coins left on, they come at the fast pace.
inline constexpr int kGiftFastFrom = 6;

eng::Routine coinGift(Gcont& gc, int n);

}  // namespace game
