#pragma once
// A skin button of the collection: puts its skin on the marble in play, or
// only remembers the choice when no marble is in play.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class Transform;
}

namespace game {

class buttonMbChan final : public eng::Component {
public:
  static constexpr float kOtherAlpha = 0.65f;

  eng::Vec3 mbPosi{0, 0, 0};
  eng::Ref<eng::Transform> bas;
  std::string currMbN;
  std::string mbn;

  void start() override;
  void mbChan();

  static void reflect(eng::TypeBuilder<buttonMbChan>& b);

private:
  std::string parentName() const;
};

}  // namespace game
