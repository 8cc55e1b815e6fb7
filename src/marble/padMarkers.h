#pragma once
// Marker components of the touch pad's set: `inputCamera` sits on the camera
// that turns screen points into input-plane points; `moveBall` is a mark the
// scene may put on objects. Neither carries behaviour of its own.
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace game {

class inputCamera final : public eng::Component {
public:
  static void reflect(eng::TypeBuilder<inputCamera>&) {}
};

class moveBall final : public eng::Component {
public:
  static void reflect(eng::TypeBuilder<moveBall>&) {}
};

}  // namespace game
