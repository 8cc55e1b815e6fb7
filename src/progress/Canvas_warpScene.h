#pragma once
// The warp ride's own canvas: while it is up the main interface lets touches
// through to it, and the main virtual camera starts from where the main
// camera stands.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class Canvas_warpScene final : public eng::Component {
public:
  eng::Ref<eng::GameObject> cvs;
  eng::Ref<eng::GameObject> cam;
  eng::Ref<eng::GameObject> vcam;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  static void reflect(eng::TypeBuilder<Canvas_warpScene>& b);

private:
  void handOver(bool mainBlocks);
};

}  // namespace game
