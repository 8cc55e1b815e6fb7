#pragma once
// The notice button: shows the notice panel "CanvasTop"/"fcmNotice".
#include "engine/core/Reflection.h"

namespace game {

class openFcmNotice final : public eng::Component {
public:
  void openTg();
  static void reflect(eng::TypeBuilder<openFcmNotice>& b) { b.method("openTg", &openFcmNotice::openTg); }
};

}  // namespace game
