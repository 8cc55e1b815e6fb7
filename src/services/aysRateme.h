#pragma once
// The rating prompt's yes/no box: each time it shows it starts again at the
// first question, "do you like the game?".
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class aysRateme final : public eng::Component {
public:
  static constexpr const char* kLikeKey = "^dyLike";
  eng::Ref<eng::GameObject> rmt;

  void onEnable() override;

  static void reflect(eng::TypeBuilder<aysRateme>& b);
};

}  // namespace game
