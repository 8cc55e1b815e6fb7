/*
 * Turns the list of enabled virtual cameras into one pose and field of view for the main camera.
 * Each step picks the live camera, starts a blend if it differs from the last one, mixes from the
 * captured start values and adds the shake last. The camera system calls step after the virtual
 * cameras have moved, so the target pose is this frame's.
 */
#include "engine/vcam/CameraBrain.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/vcam/internal/CameraSystem.h"

namespace eng {
namespace {
// The renderer's camera, reached by reflection so this module needs none of its headers.
const FieldInfo* cameraFov(const GameObject& go, Component*& camera) {
  camera = go.getComponent(std::string_view("Camera"));
  return camera ? camera->typeInfo().field("fieldOfView") : nullptr;
}
}  // namespace

CameraBrain::~CameraBrain() { vcam::CameraSystem::instance().remove(*this); }

// Forgetting the earlier run makes the first pose after a re-enable a cut as well.
void CameraBrain::onEnable() {
  ranOnce_ = false;
  blending_ = false;
  active_.reset();
  vcam::CameraSystem::instance().add(*this);
}

void CameraBrain::onDisable() { vcam::CameraSystem::instance().remove(*this); }

VirtualCamera* CameraBrain::pickLive() const {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : vcam::CameraSystem::instance().cameras()) {
    if (!v->isActiveAndEnabled()) continue;
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->enabledOrder() > best->enabledOrder()))
      best = v;
  }
  return best;
}

// Reads the component first, so a blend also starts correctly from a value that other code has set
// there. Without a numeric field it falls back to the value last applied.
float CameraBrain::currentFieldOfView() const {
  Component* camera = nullptr;
  if (const FieldInfo* f = cameraFov(gameObject(), camera)) {
    const Json v = f->get(*camera);
    if (v.is_number()) return v.get<float>();
  }
  return fieldOfView_;
}

void CameraBrain::apply(Vec3 position, Quat rotation, float fov) {
  transform().setPosition(position);
  transform().setRotation(rotation);
  fieldOfView_ = fov;
  Component* camera = nullptr;
  if (const FieldInfo* f = cameraFov(gameObject(), camera)) {
    LoadContext ctx;
    ctx.file = "camera brain";
    try {
      // The pose is already written by now, so a rejected value costs only the field of view and
      // the frame goes on.
      f->set(*camera, fov, ctx);
    } catch (const DataError& e) {
      log::errorOnce("brain-fov", std::string("camera brain: cannot set the field of view: ") + e.problem());
    }
  }
}

void CameraBrain::step(float unscaledSeconds) {
  VirtualCamera* live = pickLive();
  if (!live) {
    // ranOnce_ stays true, so the next live camera counts as a change and blends in from wherever
    // code left the main camera.
    active_.reset();
    blending_ = false;
    return;
  }
  if (live != active_.get()) {
    // The first pose after the brain starts is a cut; later changes blend
    // from wherever the main camera is now.
    blending_ = ranOnce_ && defaultBlend > 0;
    // A change in the middle of a blend starts again from the current mixed pose and takes the
    // full duration.
    if (blending_) {
      fromPosition_ = transform().position();
      fromRotation_ = transform().rotation();
      fromFieldOfView_ = currentFieldOfView();
      blendElapsed_ = 0;
      blendDuration_ = defaultBlend;
    }
    active_ = live;
  }
  ranOnce_ = true;

  const Transform& target = live->transform();
  Vec3 position = target.position();
  Quat rotation = target.rotation();
  float fov = live->fieldOfView;
  if (blending_) {
    blendElapsed_ += unscaledSeconds;
    // With 0.5 s elapsed of 2 s, t is 0.25. The duration is above 0 whenever blending_ is set, and
    // the cap keeps a long frame from overshooting.
    const float t = static_cast<float>(std::min(blendElapsed_ / blendDuration_, 1.0));
    position = fromPosition_ + (position - fromPosition_) * t;
    rotation = slerp(fromRotation_, rotation, t);
    fov = fromFieldOfView_ + (fov - fromFieldOfView_) * t;
    if (t >= 1.0f) blending_ = false;
  }
  Vec3 shakeAt, shakeTurn;
  live->noiseOffsets(shakeAt, shakeTurn);
  // Shake goes on after the blend, at full strength, along the axes of the blended rotation.
  // Blending it too would weaken it while t is small.
  apply(position + rotation * shakeAt, rotation * quatFromEuler(shakeTurn), fov);
}

void CameraBrain::reflect(TypeBuilder<CameraBrain>& b) { b.field("defaultBlend", &CameraBrain::defaultBlend); }

}  // namespace eng
