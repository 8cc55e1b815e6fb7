#pragma once
// The invincibility gauge "superBack": an interface image whose width grows
// with the gems of a cylinder run. Both helpers skip quietly without it.
namespace game {

inline constexpr float kSuperBackHeight = 23.72f;
inline constexpr float kSuperBackWidthPerGem = 11.1f;

// Back to empty: state "rr_super" from its start, animator off, white, zero width.
void resetSuperBack();
void sizeSuperBack(int gems);

}  // namespace game
