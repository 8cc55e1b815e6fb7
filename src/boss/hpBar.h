#pragma once
// The bar over a boss: its width follows the boss's hit points, and it turns
// with the main camera every frame so it always reads flat on the screen. Its
// sibling "hpbBack", a dark plate at the full width, turns with it just behind
// it, so an emptying bar still reads as a bar.
#include "engine/core/Reflection.h"

namespace game {

class hpBar final : public eng::Component {
public:
  int orhp = 0;
  int acthp = 0;
  float hpbarx = 0;

  void start() override;
  void update() override;

  void hpCheck();

  // The bar's local x scale at `acthp` of `orhp` hit points; an overkill
  // leaves it empty rather than mirrored, and a boss without hit points shows none.
  static float barWidth(float hpbarx, int acthp, int orhp);

  static void reflect(eng::TypeBuilder<hpBar>& b);

  // How far behind the bar, away from the camera, its backing sits.
  static constexpr float kBackingGap = 0.02f;

private:
  void measure();
  bool measured_ = false;
  eng::Ref<eng::GameObject> backing_;
};

}  // namespace game
