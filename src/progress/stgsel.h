#pragma once
// An entry of the numbered stage list: pressing it plays the stage of its
// number, built from the current stage id, and hides the list.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class stgsel final : public eng::Component {
public:
  eng::Ref<eng::GameObject> cvs;

  void awake() override;
  void stgselec();

  static void reflect(eng::TypeBuilder<stgsel>& b);
};

}  // namespace game
