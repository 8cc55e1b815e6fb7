#pragma once
// A placeholder that is sometimes swapped for another template when the stage
// is built: a one-in-N draw, tuned by the mode and the difficulty.
#include <string>

#include "engine/core/Reflection.h"

namespace game {

class Changer_kel final : public eng::Component {
public:
  bool onlyChelMode = false;
  bool onlyTemaTopOk = false;
  std::string tgStr;
  int ranN = 4;
  int norRanN = 11;
  bool autoDifRanN = true;

  void start() override;

  // Harder runs swap more often, the easiest ones less; never below one in one.
  static int chanceByDifficulty(int ranN, int difficulty);

  static void reflect(eng::TypeBuilder<Changer_kel>& b);
};

}  // namespace game
