#pragma once
// Stage mode 333: the trigger where shot marbles come back. A returning marble
// waits under "scalefix" to be fired again with the others; when none waits on
// the launcher, a fresh marble takes its place. A boss that reaches the
// container smashes it and the attempt is lost.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class mbContainer final : public eng::Component {
public:
  static constexpr int kCollectedLayer = 11;

  eng::Ref<eng::GameObject> basic;

  void start() override;
  void onTriggerEnter(eng::Collider& other) override;
  // A fresh marble at the launch point "rbrickMbPosi".
  void mbready();

  static void reflect(eng::TypeBuilder<mbContainer>& b);

private:
  void collect(eng::GameObject& marble);
  void smash();
};

}  // namespace game
