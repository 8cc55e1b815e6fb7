#pragma once
// Obstacles that travel and spin by themselves at a constant rate, optionally
// tied to their size or to their speed. A breaker smashes the blocks and
// enemies in its way; an invincible marble smashes any of them.
#include "engine/core/Reflection.h"
#include "src/objects/Vector3andSpace.h"

namespace game {

class AutoMoveAndRotate final : public eng::Component {
public:
  eng::Vec3 basicSpeed{0, 0, -3};
  Vector3andSpace moveUnitsPerSecond;
  Vector3andSpace rotateDegreesPerSecond;
  bool ignoreTimescale = false;
  float m_LastRealTime = 0;
  bool disableAtStt = false;
  float dftSize = 8.7777f;
  bool speedBySize = false;
  bool rollSpdBySpeed = false;
  bool rollSpdBySize = false;
  bool breaker = false;
  float spd = 2;

  void onEnable() override;
  void onTriggerEnter(eng::Collider& other) override;

  eng::Routine stper();
  eng::Routine Stt();

  static void reflect(eng::TypeBuilder<AutoMoveAndRotate>& b);

private:
  // The size and speed links rewrite the stored settings, once per start of the movement.
  void linkSettings();
  void smash(eng::GameObject& other, const eng::Collider& otherCollider);
  void shatterSelf();
};

}  // namespace game
