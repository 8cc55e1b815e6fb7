#include "src/camera/buildUp_cmFollowCam_omgBoss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/vcam/VirtualCamera.h"

namespace game {
namespace {
// A marble replaced by another keeps its tag until the frame's destroys, so the
// camera takes the one that stays.
eng::GameObject* stayingMarble() {
  for (eng::GameObject* m : eng::findAllWithTag("marble"))
    if (!m->destroyed()) return m;
  return nullptr;
}
}  // namespace

void buildUp_cmFollowCam_omgBoss::start() { startRoutine("camSet", camSet()); }

eng::Routine buildUp_cmFollowCam_omgBoss::camSet() {
  co_await eng::waitEndOfFrame();
  auto* cam = gameObject().getComponent<eng::VirtualCamera>();
  if (!cam) co_return;
  eng::GameObject* marble = stayingMarble();
  cam->follow = cam->lookAt = marble ? &marble->transform() : nullptr;
  co_await eng::waitEndOfFrame();
  if (cam = gameObject().getComponent<eng::VirtualCamera>(); cam) cam->lookAt = nullptr;
}

void buildUp_cmFollowCam_omgBoss::reflect(eng::TypeBuilder<buildUp_cmFollowCam_omgBoss>& b) {
  b.method("camSet", &buildUp_cmFollowCam_omgBoss::camSet);
}

}  // namespace game
