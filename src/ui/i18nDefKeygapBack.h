#pragma once
// Returns a panel's text to the key it was authored with each time the panel
// shows again, after game code swapped it for another.
#include <string>

#include "engine/core/Reflection.h"

namespace game {

class i18nDefKeygapBack final : public eng::Component {
public:
  std::string defKeygap;

  void awake() override;
  void onEnable() override;

  static void reflect(eng::TypeBuilder<i18nDefKeygapBack>& b);
};

}  // namespace game
