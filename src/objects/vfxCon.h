#pragma once
// Marks the root of an effect prefab; effects are found by it and carry no
// behaviour of their own.
#include "engine/core/Reflection.h"

namespace game {

class vfxCon final : public eng::Component {
public:
  static void reflect(eng::TypeBuilder<vfxCon>& b);
};

}  // namespace game
