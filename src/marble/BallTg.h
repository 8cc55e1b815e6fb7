#pragma once
// The launcher: sits on the waiting marble, turns a press-drag-release on its
// collider into a shot opposite the drag, then lets the next marble appear
// and removes itself (in stage mode 11 it stays and the same marble is shot again).
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class BallTg final : public eng::Component {
public:
  float pow = 5;
  float maxDragDistance = 2;
  float minDist = 0.5f;
  float spawnDelay = 1;
  bool directNmaxpow = false;
  int ecN = 0;
  eng::Color colorForAni{1, 1, 1, 1};
  bool trggo = true;
  bool isShot = false;
  float distance = 0;
  eng::Vec3 mouseDistance{0, 0, 0};
  eng::Vec3 firstPo{0, 0, 0};
  eng::Vec3 firstBposi{0, 0, 0};
  eng::Vec3 arrw{0, 0, 0};
  eng::Ref<eng::GameObject> mbtf;
  eng::Ref<eng::Transform> transMb;
  std::string mbn;
  eng::Ref<eng::Camera> inputCmr;
  eng::Ref<eng::GameObject> bas;
  eng::Ref<eng::Text> mbrmi;
  eng::Ref<eng::LineRenderer> bowStringLinerenderer;
  eng::Ref<eng::Material> material;

  void awake() override;
  void start() override;
  void update() override;
  void onMouseDown() override;
  void onMouseUp() override;

  eng::Routine trg();
  eng::Routine Release();
  void drawBowString();
  void rspwn();

  static void reflect(eng::TypeBuilder<BallTg>& b);

private:
  eng::Vec3 pointerOnGround() const;
  void showAppearEffect();
  void keepFaceLevel();
  // Starts the slow-motion event camera of a shot when the dice and the stage allow.
  void eventCamera(eng::GameObject& marble);
  eng::GameObject* nextMarble();

  bool aiming_ = false;
};

}  // namespace game
