/*
 * Null-tolerant helpers over scene objects. The two switch helpers both go through vcamOf, so a
 * null object and an object without a virtual camera end the same way, as false or as no action.
 */
#include "src/camera/VcamAccess.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/vcam/VirtualCamera.h"

namespace game::camera {

eng::VirtualCamera* vcamOf(const eng::GameObject* obj) { return obj ? obj->getComponent<eng::VirtualCamera>() : nullptr; }

bool vcamEnabled(const eng::GameObject* obj) {
  const eng::VirtualCamera* v = vcamOf(obj);
  return v && v->enabled();
}

void setVcamEnabled(const eng::GameObject* obj, bool on) {
  if (eng::VirtualCamera* v = vcamOf(obj)) v->setEnabled(on);
}

// Both references take the same transform, so a caller that wants only the following clears lookAt
// afterwards, as zoneCam does outside steering mode.
void pointAt(eng::VirtualCamera& vcam, eng::Transform& target) {
  vcam.lookAt = &target;
  vcam.follow = &target;
}

void place(eng::GameObject* obj, eng::Vec3 position, eng::Quat rotation) {
  if (!obj) return;
  obj->transform().setPosition(position);
  obj->transform().setRotation(rotation);
}

eng::GameObject* mainCameraObject() { return eng::findWithTag("MainCamera"); }

}  // namespace game::camera
