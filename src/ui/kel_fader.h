#pragma once
// Fades a text or an image on its own object in when shown, optionally out
// again, then hides or removes the object. Runs in real time, so it also
// plays while the game is paused.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class kel_fader final : public eng::Component {
public:
  // Set: the fade steps are skipped (the fade-in ends after its first wait).
  eng::Ref<eng::GameObject> target;
  float fspd = 0.1f;
  bool txt = false;
  bool img = false;
  bool spr = false;
  bool fadein = false;
  float dlyT = 0;
  float dlyTbetween = 0;
  bool fadeout = false;
  bool disact = false;
  bool del = false;

  void onEnable() override;
  eng::Routine fadeIn();
  eng::Routine fadeOut();

  static void reflect(eng::TypeBuilder<kel_fader>& b);

private:
  void finish();
};

}  // namespace game
