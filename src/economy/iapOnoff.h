#pragma once
// The shop panel's presentation: while it shows, "Canvas" draws after a
// camera instead of over everything, so the over-interface camera's previews
// come out on top; the panel fades in.
#include "engine/core/Reflection.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {
class GameObject;
}

namespace game {

class iapOnoff final : public eng::Component {
public:
  static constexpr float kFadeStep = 0.1f;

  eng::Ref<eng::Canvas> cvs;
  eng::Ref<eng::GameObject> overuicam;
  eng::Ref<eng::GameObject> iapBack;
  eng::Ref<eng::CanvasGroup> canG;

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  eng::Routine fadeIn();

  static void reflect(eng::TypeBuilder<iapOnoff>& b);
};

}  // namespace game
