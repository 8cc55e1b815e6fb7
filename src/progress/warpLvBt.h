#pragma once
// The title's warp button: builds the warp ride stage under the current
// stage counter while keeping the current stage id for the ride's end.
#include <string>

#include "engine/core/Reflection.h"

namespace game {

class warpLvBt final : public eng::Component {
public:
  // The warp ride's stage id in the stage layout.
  static constexpr const char* kWarpStage = "0-1";

  std::string ims;

  void onEnable() override;
  void warplv();

  static void reflect(eng::TypeBuilder<warpLvBt>& b);
};

}  // namespace game
