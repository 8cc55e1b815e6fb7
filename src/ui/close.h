#pragma once
// A close button's handler: the close sound, then the panel it sits on hides.
#include "engine/core/Reflection.h"

namespace game {

class close final : public eng::Component {
public:
  void disActive();

  static void reflect(eng::TypeBuilder<close>& b);
};

}  // namespace game
