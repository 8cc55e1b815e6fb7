#pragma once
// The background-tint changer on the game controller: after a stage build it
// may draw a new tint and blend the camera background and the fog (or the
// sky) towards it; when the blend ends it asks for the in-game music.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"

namespace game {

class bgcChan final : public eng::Component {
public:
  bool chanBgNfogColor = true;
  bool chanSboxTintColor = false;
  eng::Color orCol;
  std::vector<eng::Color> chanc;
  eng::Color nowc;
  float t = 0;
  eng::Ref<eng::Camera> cambg;
  bool resetCol = false;
  int n = 0;

  void start() override;

  eng::Routine chc();
  // Back to the background the scene started with.
  void cloudBackStop();

  static void reflect(eng::TypeBuilder<bgcChan>& b);
};

}  // namespace game
