#include "src/camera/zoneCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/camera/VcamAccess.h"
#include "src/game/SceneAccess.h"

namespace game {
namespace {
bool steeringMode() {
  const auto mode = scene::field(eng::find("camTouchCon"), "camTouchCon", "rotaCon_Mode");
  return mode && mode->is_boolean() && mode->get<bool>();
}
}  // namespace

void zoneCam::start() { startRoutine("camSet", camSet()); }

eng::Routine zoneCam::camSet() {
  // Drags are read along this view's heading; the input camera keeps looking
  // straight down so the launcher still measures them in the horizontal plane.
  if (eng::GameObject* input = eng::find("inputCamera")) {
    const eng::Vec3 e = input->transform().eulerAngles();
    input->transform().setEulerAngles({e.x, transform().eulerAngles().y, e.z});
  }
  co_await eng::waitEndOfFrame();
  if (eng::GameObject* marble = eng::findWithTag("marble")) {
    if (eng::VirtualCamera* v = camera::vcamOf(&gameObject())) camera::pointAt(*v, marble->transform());
  }
  if (!steeringMode()) {
    co_await eng::waitEndOfFrame();
    if (eng::VirtualCamera* v = camera::vcamOf(&gameObject())) v->lookAt.reset();
  }
  if (eng::find("title")) camera::setVcamEnabled(&gameObject(), false);
}

void zoneCam::reflect(eng::TypeBuilder<zoneCam>& b) { b.method("camSet", &zoneCam::camSet); }

}  // namespace game
