#pragma once
// A stage piece that copies itself round a ring when it starts: a random roll
// in steps of `zAxis`, then `insttN` copies (read from a name ending "_i3",
// "_xi3", "_i12", ...) each rolled a further 22.5 degrees.
#include <optional>
#include <string_view>

#include "engine/core/Reflection.h"

namespace game {

class RandomRotaInstt final : public eng::Component {
public:
  float zAxis = 0;
  int insttN = 0;
  eng::Ref<eng::Transform> basic;

  void start() override;

  // The number of copies a name asks for, or nothing when it asks for none.
  static std::optional<int> copiesNamedIn(std::string_view name);

  static void reflect(eng::TypeBuilder<RandomRotaInstt>& b);
};

}  // namespace game
