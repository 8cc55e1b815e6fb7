#pragma once
// The plain per-frame mover: while enabled, the object travels and turns at
// its settings every frame. Dormant run objects carry one disabled until
// something wakes them.
#include "engine/core/Reflection.h"
#include "src/objects/Vector3andSpace.h"

namespace game {

class AutoMoveAndRotateUpdt final : public eng::Component {
public:
  Vector3andSpace moveUnitsPerSecond;
  Vector3andSpace rotateDegreesPerSecond;
  bool ignoreTimescale = false;
  float m_LastRealTime = 0;

  void start() override;
  void update() override;

  static void reflect(eng::TypeBuilder<AutoMoveAndRotateUpdt>& b);
};

}  // namespace game
