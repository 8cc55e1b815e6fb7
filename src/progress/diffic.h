#pragma once
// A jump button of the warp scene: "warpLv1" raises the difficulty offset by
// 1 for free, "warpLv2" by 2 for 30 coins, "warpLv3" by 3 for 50, and then
// the ride starts.
#include "engine/core/Reflection.h"

namespace game {

class diffic final : public eng::Component {
public:
  static constexpr int kSecondJumpPrice = 30;
  static constexpr int kThirdJumpPrice = 50;

  bool purcheFalse = false;

  void click();
  void warpPurche(int reqCoin);

  static void reflect(eng::TypeBuilder<diffic>& b);
};

}  // namespace game
