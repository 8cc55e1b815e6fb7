#pragma once
// The stage lock's button on the in-game panel "lock": while the panel is up
// the game stands frozen; paying the price shown opens the padlock and
// lets play go on.
#include "engine/core/Reflection.h"
#include "engine/ui/Sprite.h"

namespace game {

class lockbt final : public eng::Component {
public:
  // The opening waits on real time after play speed is back.
  static constexpr double kOpenDelay = 0.5;
  static constexpr double kCloseDelay = 1.0;

  int lopCoinN = 0;
  eng::Ref<eng::Sprite> lopenimg;
  eng::Ref<eng::Sprite> lcloseimg;

  void onEnable() override;
  void onDisable() override;
  void lbt();
  eng::Routine lopen();

  static void reflect(eng::TypeBuilder<lockbt>& b);

private:
  void setPadlock(const eng::Ref<eng::Sprite>& sprite);
};

}  // namespace game
