#pragma once
// Authoring mode's stage choice: the stage id to build, which is also its number.
#include <string>

#include "engine/core/Reflection.h"

namespace game {

class stageNum final : public eng::Component {
public:
  std::string stgn;

  static void reflect(eng::TypeBuilder<stageNum>& b) { b.field("stgn", &stageNum::stgn); }
};

}  // namespace game
