#pragma once
// The version label: shows "ver " and the application's version.
#include "engine/core/Reflection.h"

namespace game {

class version final : public eng::Component {
public:
  void start() override;
};

}  // namespace game
