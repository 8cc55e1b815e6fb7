#pragma once
// Wakes `Tg` when the marble enters its volume (a sliding tube piece gets its
// mover switched on instead), then may remove itself, first handing `Tg` to
// the stage root so it outlives the activator.
#include "engine/core/Reflection.h"

namespace game {

class activator_new final : public eng::Component {
public:
  bool activeTg = false;
  eng::Ref<eng::GameObject> Tg;
  bool tgIndepend = false;
  bool selfdel = false;
  eng::Ref<eng::Transform> bs;

  void awake() override;
  void onTriggerEnter(eng::Collider& other) override;

  // Activators of the run's sliding tube pieces start their target's mover.
  static bool movesItsTarget(const std::string& name);

  static void reflect(eng::TypeBuilder<activator_new>& b);
};

}  // namespace game
