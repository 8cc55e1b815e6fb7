#pragma once
// The title's start button: turns the stage standing behind the title into
// an attempt (Ready → Playing), and the replay button that rebuilds it.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class startBt final : public eng::Component {
public:
  eng::Ref<eng::GameObject> cvs;
  eng::Ref<eng::GameObject> mainCam;
  eng::Ref<eng::GameObject> vcMain;

  void awake() override;
  void sttbt();
  void sttbt_ifnt();

  static void reflect(eng::TypeBuilder<startBt>& b);
};

}  // namespace game
