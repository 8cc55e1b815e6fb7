#pragma once
// The camera switcher: hands the view back home after an event camera, swaps
// the follow camera for the stationary look camera and shows a stage's intro
// camera. One per scene, reached through `instance`.
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class camChange final : public eng::Component {
public:
  // Seconds of real time the home camera holds the view on a return.
  static constexpr double kReturnSeconds = 1.5;

  static camChange* instance();

  eng::Ref<eng::GameObject> vcMain;
  eng::Ref<eng::GameObject> vcfallow;
  int drRtmc = 0;  // non-zero while a return runs

  void awake() override;
  void onEnable() override;
  void update() override;
  void onDestroy() override;

  eng::Routine rtMainCam();
  eng::Routine evtcTrg_stayLook();
  eng::Routine vcamEvt();

  // The guard of the shot's first contact and of the late return: a return
  // already under way is not started again.
  static void returnHomeUnlessReturning();
  // The follow camera a marble's trigger asks for.
  static void followMarble(eng::GameObject& marble);

  static void reflect(eng::TypeBuilder<camChange>& b);

private:
  void keepHomeFieldOfView();
  static eng::Ref<camChange> instance_;
};

}  // namespace game
