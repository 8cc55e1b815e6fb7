#pragma once
// The bar over a boss: its width follows the boss's hit points, and it turns
// with the main camera every frame so it always reads flat on the screen.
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

private:
  void measure();
  bool measured_ = false;
};

}  // namespace game
