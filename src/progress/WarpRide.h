#pragma once
// What the warp scene's buttons share: paying for a jump or a trip, and
// starting the car ride that ends in the clear sequence which applies it.
namespace eng {
class GameObject;
}

namespace game {

// Pays `price` for a warp; without enough coins the warp scene's notice
// "nenghCoinT" shows and false is returned. Sounds play through `soundRoot`.
bool payForWarp(int price, eng::GameObject* soundRoot);

// The warp start sound, the marble's trail, the speed lines riding with the
// car, the car's mover, the hand-over to the ride camera, the warp mark on
// the progress store, and the jump panel put away.
void startWarpRide(eng::GameObject* soundRoot);

}  // namespace game
