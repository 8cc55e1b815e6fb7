#pragma once
// Small look-ups the camera behaviours share: the virtual camera on a scene
// object, switching it, and the main camera's object. Each skips quietly when
// the object or its virtual camera is missing.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
class VirtualCamera;
}  // namespace eng

namespace game::camera {

eng::VirtualCamera* vcamOf(const eng::GameObject* obj);
bool vcamEnabled(const eng::GameObject* obj);
void setVcamEnabled(const eng::GameObject* obj, bool on);
// Aims the camera at `target` and carries it along with it.
void pointAt(eng::VirtualCamera& vcam, eng::Transform& target);
void place(eng::GameObject* obj, eng::Vec3 position, eng::Quat rotation);
eng::GameObject* mainCameraObject();

}  // namespace game::camera
