#pragma once
// How many invincibility points one cylinder-run gem gives: always 1, plus a
// bonus that is certain for newcomers and grows rarer with the highest stage
// reached, and rarer still in the shop zones 5 and 8.
#include <string>

namespace eng {
class Random;
}

namespace game {

inline constexpr int kGemsForInvincibility = 10;

int gemPoints(int stgnTop, const std::string& zone, eng::Random& rng);

}  // namespace game
