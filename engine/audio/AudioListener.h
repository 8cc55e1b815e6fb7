#pragma once
// Where the game hears from: spatial sources are heard relative to this
// object's position and facing (usually the main camera).
#include "engine/core/Reflection.h"

namespace eng {

class AudioListener final : public Component {
public:
  ~AudioListener() override;
  void onEnable() override;
  void onDisable() override;
};

}  // namespace eng
