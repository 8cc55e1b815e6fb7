#pragma once
// A bonus coin that is only sometimes there: with `fst`, only on the newest
// stage reached; without, only when a draw from 0 to 10 comes out exactly 0.
// One that stays is named "Coin" so the marble collects it.
#include "engine/core/Reflection.h"

namespace game {

class boolDel final : public eng::Component {
public:
  bool fst = false;

  void awake() override;

  // Whether the coin stays, given the stage counter, its top and the draw
  // (read only without `fst`).
  static bool stays(bool fst, int stgn, int stgnTop, float draw);

  static void reflect(eng::TypeBuilder<boolDel>& b);
};

}  // namespace game
