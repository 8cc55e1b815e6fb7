#pragma once
// Sits on a stage's own virtual camera: turns the input camera to this view's
// heading and takes up the marble once it exists; behind the title it stays off.
#include "engine/core/Reflection.h"

namespace game {

class zoneCam final : public eng::Component {
public:
  void start() override;
  // The start-up set-up, run again when a new marble replaces the old one.
  eng::Routine camSet();

  static void reflect(eng::TypeBuilder<zoneCam>& b);
};

}  // namespace game
