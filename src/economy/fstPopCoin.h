#pragma once
// The first-start gift: a new player is given a few coins once.
#include "engine/core/Reflection.h"

namespace game {

class fstPopCoin final : public eng::Component {
public:
  int coinsu = 5;

  void start() override;

  static void reflect(eng::TypeBuilder<fstPopCoin>& b) { b.field("coinsu", &fstPopCoin::coinsu); }
};

}  // namespace game
