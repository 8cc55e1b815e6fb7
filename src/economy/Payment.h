#pragma once
// The one way coins change hands. A payment the player cannot afford changes
// nothing but the coins-short sound and notice; an accepted one is stored at
// once, so a crash right after paying never hands the coins back. Gifts and
// rewards go through grantCoins for the same reason.
namespace eng {
class GameObject;
}

namespace game::economy {

// Clip indices of the shared clip list `audioCl.bts`.
inline constexpr int kPaidSound = 0;
inline constexpr int kCoinsShortSound = 1;

// Pays `price` coins (a negative price gives coins back). With fewer coins
// than the price: plays the coins-short sound through `soundRoot`, activates
// `shortNotice` (either may be null) and returns false. Otherwise plays the
// paid sound, takes the price, stores "coinNb", shows the count in "coinN"
// and returns true. Without a progress store nothing is paid.
bool pay(int price, eng::GameObject* soundRoot, eng::GameObject* shortNotice);

// Adds `n` coins (stopping at the largest count, never below 0), stores
// "coinNb" at once and returns the new count. The text "coinN" is left to the
// caller, which may count it up with an animation; showCoins() sets it.
int grantCoins(int n);

// Sets the text "coinN" to the coins owned.
void showCoins();

}  // namespace game::economy
