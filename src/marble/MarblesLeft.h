#pragma once
// The in-play count of marbles left ("mbRmi"), as the launcher and the start button show it.
#include <string>

namespace eng {
class GameObject;
}

namespace game::marble {

inline constexpr int kUnlimitedMarbles = 999;

std::string marblesLeftText(int left);
// Shows `left` on the count text of `counter` (quietly nothing without one).
void showMarblesLeft(eng::GameObject* counter, int left);

}  // namespace game::marble
