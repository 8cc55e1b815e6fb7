/*
 * Holds raw pointers to the enabled cameras and brains and drives them from a single frame hook.
 * Components register in onEnable and unregister in onDisable and again in their destructors, and
 * each change re-checks whether the hook is needed.
 */
#include "engine/vcam/internal/CameraSystem.h"

#include <algorithm>

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VirtualCamera.h"

namespace eng::vcam {

CameraSystem& CameraSystem::instance() {
  // Never destroyed: components torn down during static destruction still unregister.
  static auto* system = new CameraSystem;
  return *system;
}

// A camera added again is not listed twice but still gets a new, higher number. Numbers start at
// 1.
uint64_t CameraSystem::add(VirtualCamera& v) {
  if (std::find(cameras_.begin(), cameras_.end(), &v) == cameras_.end()) cameras_.push_back(&v);
  updateHook();
  return ++order_;
}

void CameraSystem::remove(VirtualCamera& v) {
  std::erase(cameras_, &v);
  updateHook();
}

void CameraSystem::add(CameraBrain& b) {
  if (std::find(brains_.begin(), brains_.end(), &b) == brains_.end()) brains_.push_back(&b);
  updateHook();
}

void CameraSystem::remove(CameraBrain& b) {
  std::erase(brains_, &b);
  updateHook();
}

// hook_ is 0 while no hook exists, so repeated calls neither add a second hook nor remove one
// twice.
void CameraSystem::updateHook() {
  const bool wanted = !cameras_.empty() || !brains_.empty();
  if (wanted && hook_ == 0) {
    hook_ = FrameLoop::instance().addHook(FramePhase::Cameras, [this] { step(Time::unscaledDeltaTime()); });
  } else if (!wanted && hook_ != 0) {
    FrameLoop::instance().removeHook(hook_);
    hook_ = 0;
  }
}

void CameraSystem::step(float unscaledSeconds) {
  // Nothing here enables or disables components, so the lists hold still.
  for (VirtualCamera* v : cameras_) v->step(unscaledSeconds);
  for (CameraBrain* b : brains_) b->step(unscaledSeconds);
}

}  // namespace eng::vcam
