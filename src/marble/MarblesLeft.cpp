/*
 * Formats the marbles-left count, so 12 reads "x 12" and 999 reads "x ∞", and shows it.
 */
#include "src/marble/MarblesLeft.h"

#include "src/game/SceneAccess.h"

namespace game::marble {

std::string marblesLeftText(int left) { return left == kUnlimitedMarbles ? "x ∞" : "x " + std::to_string(left); }

void showMarblesLeft(eng::GameObject* counter, int left) { scene::setText(counter, marblesLeftText(left)); }

}  // namespace game::marble
