#pragma once
// A settings button that acts by its object's name. "camEft" switches the
// shot's event cameras on and off (`eventCon.eftcOx`: 0 on, 1 off) and is
// drawn opaque while they are on; any other (the scene's "ggplayAlog") signs
// in to the games service or asks to sign out, and is drawn opaque while the
// player is signed in.
#include "engine/core/Reflection.h"

namespace game {

class camEft final : public eng::Component {
public:
  // Keys of the label: "Cam effect ON" / "Cam effect OFF" in English.
  static constexpr const char* kOnKey = "^camEft_on";
  static constexpr const char* kOffKey = "^camEft_off";
  // Keys of the sign-in button's label, naming what a press does.
  static constexpr const char* kSignInKey = "^gpgs_signIn";
  static constexpr const char* kSignOutKey = "^gpgs_signOut";
  static constexpr float kOffAlpha = 0.5f;

  // `bestGpgs_sky` on "Gcont".
  eng::Ref<eng::Component> bgpgs;

  void onEnable() override;
  void start() override;
  void click();
  void gplick();
  void gpso();

  static void reflect(eng::TypeBuilder<camEft>& b);

private:
  bool isEffectSwitch() const;
  // `bgpgs`, found the first time it is needed.
  eng::Component* service();
  void redraw(bool effectsOn);
  void drawSignedIn(bool signedIn);
};

}  // namespace game
