#pragma once
// On the run's clean-up object "destroyer", which the course loaders carry
// 540 units along behind the car each time: once it has moved on it removes
// the course left behind it, so a long run holds only the stretches around
// the car and its memory stays level.
#include "engine/core/Reflection.h"

namespace game {

class CourseSweeper final : public eng::Component {
public:
  // How far behind this object a piece must lie to go.
  float margin = 10.0f;

  void start() override;
  void update() override;

  // Destroys every child of "basic" whose z lies more than `margin` behind
  // this object but not behind the lowest course z, save the objects a run
  // stage holds once and the loaders.
  void sweep();

  static void reflect(eng::TypeBuilder<CourseSweeper>& b);

private:
  float sweptAt_ = 0.0f;
};

}  // namespace game
