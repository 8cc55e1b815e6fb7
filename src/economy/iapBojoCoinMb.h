#pragma once
// One coin-priced skin of the shop, on the entry's button; the entry's parent
// is named like the skin. The first press previews the skin and asks for a
// second press ("okk" shown), which pays and puts the skin on. An owned
// skin is put on at once.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class iapBojoCoinMb final : public eng::Component {
public:
  int reqCoin = 0;
  eng::Ref<eng::GameObject> canvas;

  void start() override;
  void coinMb();

  static void reflect(eng::TypeBuilder<iapBojoCoinMb>& b);

private:
  const std::string& skin() const;
  void showOwned();
};

}  // namespace game
