#pragma once
// On the title group: each time the title comes up it asks for the title
// music and hides the in-game interface an earlier attempt left behind.
#include "engine/core/Reflection.h"

namespace game {

class titleEvt final : public eng::Component {
public:
  // The music player on "Gcont"; empty until that component exists.
  eng::Ref<eng::Component> bgm;

  void onEnable() override;

  static void reflect(eng::TypeBuilder<titleEvt>& b);
};

}  // namespace game
