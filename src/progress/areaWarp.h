#pragma once
// The challenge-zone panel of the warp scene: once the last zone has been
// completed it sells a trip into the challenge zone, and inside it offers
// the free way home instead of the jumps.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class areaWarp final : public eng::Component {
public:
  static constexpr int kTripPrice = 100;

  bool purcheFalse = false;
  eng::Ref<eng::GameObject> unw;
  eng::Ref<eng::GameObject> nw;

  void onEnable() override;
  void clickUnw();
  void clicknw();
  void warpPurche(int reqCoin);
  void warpScene();

  static void reflect(eng::TypeBuilder<areaWarp>& b);
};

}  // namespace game
