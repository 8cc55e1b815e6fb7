#pragma once
// The marble collection panel "mbButtons": one button per skin, named by the
// skin's short name, and "orgMb" for the default marble. Each time it shows,
// the buttons of the skins the player owns appear with their icons.
#include "engine/core/Reflection.h"

namespace game {

class mbButtons final : public eng::Component {
public:
  static constexpr const char* kIconPrefix = "sprite/mbIcons/";

  void start() override;
  void onEnable() override;

  static void reflect(eng::TypeBuilder<mbButtons>&) {}
};

}  // namespace game
