#pragma once
// Builds the shop's coin-priced entries, one per skin icon, from the entry
// template, before the entries start.
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/ui/Sprite.h"

namespace eng {
class GameObject;
}

namespace game {

class uiMaker final : public eng::Component {
public:
  std::vector<eng::Ref<eng::GameObject>> product;
  std::vector<eng::Ref<eng::Sprite>> icons;
  std::vector<int> price;
  bool onlyHave = false;

  void awake() override;

  static void reflect(eng::TypeBuilder<uiMaker>& b);
};

}  // namespace game
