#pragma once
// A general interface button: `go` opens its link (or hides its parent when it
// has none), `open` shows a panel. The credits button counts its presses and
// hides two gifts in them; the clear screen's rating button counts towards a
// coin gift.
#include <string>

#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class buttonUrl final : public eng::Component {
public:
  static constexpr int kMoviePress = 30;
  static constexpr int kCoinPress = 50;
  static constexpr int kCreditCoins = 300;
  static constexpr int kRatePressesForGift = 3;
  static constexpr int kRateGiftCoins = 5;

  std::string url;
  bool nullUrlCloseParent = true;
  bool goNclose = false;
  eng::Ref<eng::GameObject> goNcloseTg;
  eng::Ref<eng::GameObject> uiTarget;
  bool uiOpenNcloseSelf = false;
  bool rewardBtAdCheck = false;
  int ni = 0;

  void onEnable() override;
  void go();
  void open();

  static void reflect(eng::TypeBuilder<buttonUrl>& b);

private:
  void creditPress();
  void ratePress();
};

}  // namespace game
