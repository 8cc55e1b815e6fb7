#pragma once
// A general interface button: `go` opens its link (or hides its parent when it
// has none), `open` shows a panel. The credits button counts its presses and
// hides two gifts in them; the clear screen's rating button counts towards a
// coin gift. The rating prompt's button asks first whether the player likes
// the game and only then opens the store page.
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
  // An offer button: shows the video of the offer named like the button.
  void rewardButton();

  static void reflect(eng::TypeBuilder<buttonUrl>& b);

private:
  void creditPress();
  void ratePress();
  // The rating prompt's first step turns into its second; true when it did.
  bool rateStepTaken();
};

}  // namespace game
