#pragma once
// Keeps its object at the main camera (plus an offset), checked every
// `gaptime` seconds of real time, optionally turned as the camera is.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class camFollow final : public eng::Component {
public:
  float gaptime = 1;
  eng::Vec3 offset{0, 0, 0};
  bool rotaWithCam = false;
  eng::Ref<eng::GameObject> cam;

  void start() override;

  static void reflect(eng::TypeBuilder<camFollow>& b);

private:
  eng::Routine follow();
};

}  // namespace game
