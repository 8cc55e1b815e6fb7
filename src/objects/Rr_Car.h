#pragma once
// The cylinder run's car. It hands itself to the touch pad to be driven, and
// its title animation calls `stopAni` when it has played out.
#include "engine/core/Reflection.h"

namespace game {

class Rr_Car final : public eng::Component {
public:
  void start() override;

  void stopAni();
  eng::Routine dly();

  static void reflect(eng::TypeBuilder<Rr_Car>& b);
};

}  // namespace game
