/*
 * Keeps plain pointer lists of animators and directors, and steps the active, enabled ones through
 * a single frame loop hook. Both add and remove end in updateHook, which keeps hook_ non-zero
 * exactly while either list has an entry. The step itself walks copies of the lists, so the calls
 * it makes may add or remove entries.
 */
#include "engine/anim/internal/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/FrameLoop.h"

namespace eng::anim {
namespace {
template <class T> void addOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

// Handlers may enable, disable or destroy others while the list is walked.
template <class T> std::vector<Ref<T>> snapshot(const std::vector<T*>& list) {
  // Each pointer becomes a Ref, so an object destroyed earlier in the same pass tests false in
  // step() instead of dangling.
  return std::vector<Ref<T>>(list.begin(), list.end());
}
}  // namespace

AnimationSystem& AnimationSystem::instance() {
  // Never destroyed: components torn down during static destruction still unregister.
  static auto* system = new AnimationSystem;
  return *system;
}

void AnimationSystem::add(Animator& a) {
  addOnce(animators_, a);
  updateHook();
}

void AnimationSystem::remove(Animator& a) {
  std::erase(animators_, &a);
  updateHook();
}

void AnimationSystem::add(PlayableDirector& d) {
  addOnce(directors_, d);
  updateHook();
}

void AnimationSystem::remove(PlayableDirector& d) {
  std::erase(directors_, &d);
  updateHook();
}

void AnimationSystem::updateHook() {
  const bool wanted = !animators_.empty() || !directors_.empty();
  if (wanted && hook_ == 0) {
    // Capturing this is sound because instance() never deletes the system.
    hook_ = FrameLoop::instance().addHook(FramePhase::Animate, [this] { step(); });
  } else if (!wanted && hook_ != 0) {
    FrameLoop::instance().removeHook(hook_);
    hook_ = 0;
  }
}

void AnimationSystem::step() {
  for (const Ref<Animator>& a : snapshot(animators_))
    if (a && a->isActiveAndEnabled()) a->step(animationDeltaTime(a->updateMode));
  // This copy is taken after the animators have stepped, so a director added by one of them still
  // steps in this frame.
  for (const Ref<PlayableDirector>& d : snapshot(directors_))
    if (d && d->isActiveAndEnabled()) d->step(animationDeltaTime(d->updateMode));
}

}  // namespace eng::anim
