#pragma once
// An object in the 3D field that acts as an interface button: a press on its
// collider fires the calls configured in the scene.
#include "engine/core/Reflection.h"
#include "engine/ui/UiEvent.h"

namespace game {

class fieldUiButton final : public eng::Component {
public:
  eng::UiEvent objUiEvt;

  void onMouseDown() override;

  static void reflect(eng::TypeBuilder<fieldUiButton>& b);
};

}  // namespace game
