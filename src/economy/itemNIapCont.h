#pragma once
// Opens and closes the shop: the main camera rests while the shop shows, the
// shop's own coin counter follows the real one, and the marble in play turns
// as a preview over the interface.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"

namespace eng {
class GameObject;
}

namespace game {

class itemNIapCont final : public eng::Component {
public:
  eng::Ref<eng::Camera> mainCam;
  eng::Ref<eng::GameObject> ovuiCam;
  eng::Ref<eng::GameObject> iap;
  std::string mbn;
  eng::Vec3 uiobposi{0, 0, 0};
  eng::Ref<eng::GameObject> uiobj;

  void awake() override;
  void open();
  void close();
  eng::Routine coinniap();

  static void reflect(eng::TypeBuilder<itemNIapCont>& b);
};

}  // namespace game
