#pragma once
// The lock over a boss zone that is not open yet: it keeps presses off the
// field while shown and tells how many stages are still to play.
#include "engine/core/Reflection.h"
#include "engine/ui/Sprite.h"

namespace game {

class lockBt_zoneSlt final : public eng::Component {
public:
  int lopCoinN = 0;
  eng::Ref<eng::Sprite> lopenimg;
  eng::Ref<eng::Sprite> lcloseimg;

  void onEnable() override;
  void onDisable() override;
  void lbt();

  static void reflect(eng::TypeBuilder<lockBt_zoneSlt>& b);
};

}  // namespace game
