#pragma once
// The settings button that switches the shot's event cameras on and off
// (`eventCon.eftcOx`: 0 on, 1 off); drawn opaque while they are on.
#include "engine/core/Reflection.h"

namespace game {

class camEft final : public eng::Component {
public:
  // Keys of the label: "Cam effect ON" / "Cam effect OFF" in English.
  static constexpr const char* kOnKey = "^camEft_on";
  static constexpr const char* kOffKey = "^camEft_off";
  static constexpr float kOffAlpha = 0.5f;

  void start() override;
  void click();

  static void reflect(eng::TypeBuilder<camEft>& b);

private:
  void redraw(bool effectsOn);
};

}  // namespace game
