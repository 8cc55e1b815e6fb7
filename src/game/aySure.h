#pragma once
// The buttons of the confirmation panel "CanvasTop"/"aySure" (and of the
// message panel when it opens over play). The "ye" button's object freezes
// the game while the panel is shown and answers for the panel as a whole.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class aySure final : public eng::Component {
public:
  static constexpr const char* kYesName = "ye";

  eng::Ref<eng::GameObject> gcont;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  void aysr();
  void messageOx();

  static void reflect(eng::TypeBuilder<aySure>& b);

private:
  bool isYes() const;
  // The panel has opened: freeze play from the end of this frame.
  eng::Routine opened();
  // The back arrow hidden while the panel asks, shown again when it closes.
  eng::Ref<eng::GameObject> hiddenArrow_;
};

}  // namespace game
