#pragma once
// Gem boxes that now and then turn into runners when the stretch is built.
#include "engine/core/Reflection.h"

namespace game {

class swap final : public eng::Component {
public:
  int swapRange = 12;

  void start() override;

  static void reflect(eng::TypeBuilder<swap>& b);
};

}  // namespace game
