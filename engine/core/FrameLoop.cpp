/*
 * Runs one frame as a fixed sequence of phases, calling registered hooks between the scene's and
 * the scheduler's own work. Frame time collects in an accumulator that is paid off in fixed steps,
 * and the remainder carries over to the next frame. The order matters: later phases see what
 * earlier ones changed, and destroys wait until after presenting.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>
#include <chrono>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

FrameLoop& FrameLoop::instance() {
  static FrameLoop loop;
  return loop;
}

int FrameLoop::addHook(FramePhase phase, Hook hook, int order) {
  auto& list = hooks_[static_cast<int>(phase)];
  const int id = nextId_++;
  list.push_back({id, order, std::move(hook)});
  // Stable, so hooks of equal order run in the order they were added.
  std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
  return id;
}

void FrameLoop::removeHook(int id) {
  for (auto& list : hooks_) std::erase_if(list, [id](const Entry& e) { return e.id == id; });
}

void FrameLoop::run(FramePhase phase) {
  // Copy: a hook may add or remove hooks.
  const auto list = hooks_[static_cast<int>(phase)];
  // Because of the copy, a hook removed during this pass is still called, and one added waits for
  // the next pass.
  for (const auto& e : list) e.hook();
}

void FrameLoop::runFrame(float realDeltaSeconds) {
  const auto frameStart = Clock::now();
  Time::beginFrame(realDeltaSeconds);
  run(FramePhase::Input);

  auto t0 = Clock::now();
  accumulator_ += Time::deltaTime();
  int steps = 0;
  // The small tolerance keeps rounding from delaying a step that is due. If the step were 0.02 s,
  // a 0.05 s frame would run two and carry 0.01 s over. At time scale zero no step runs, even if
  // time is owed.
  while (accumulator_ + 1e-7 >= Time::kFixedDeltaTime && Time::timeScale() > 0) {
    // Eight steps run; needing a ninth clears the accumulator instead.
    if (++steps > kMaxFixedStepsPerFrame) {
      // Too far behind (a stall): drop the debt rather than spiral.
      accumulator_ = 0;
      break;
    }
    Time::setInFixedStep(true);
    Scene::active().runFixedUpdate();
    run(FramePhase::FixedStep);
    Time::setInFixedStep(false);
    accumulator_ -= Time::kFixedDeltaTime;
  }
  timings_.physicsMs = msSince(t0);

  t0 = Clock::now();
  // Before runUpdate, so starts that are waiting run ahead of this frame's updates.
  Scene::active().runPendingStarts();
  Scene::active().runUpdate();
  RoutineScheduler::instance().resumeFrameAndTimed();
  timings_.updateMs = msSince(t0);

  t0 = Clock::now();
  run(FramePhase::Animate);
  run(FramePhase::Cameras);
  run(FramePhase::Render);
  timings_.renderMs = msSince(t0);

  RoutineScheduler::instance().resumeEndOfFrame();
  t0 = Clock::now();
  run(FramePhase::Present);
  // Added to the earlier figure, which leaves the end-of-frame routines out of renderMs; they
  // count only in frameMs.
  timings_.renderMs += msSince(t0);
  Scene::active().processDestroys();
  run(FramePhase::FrameEnd);
  Time::endFrame();
  timings_.frameMs = msSince(frameStart);
}

// nextId_ keeps counting, so an id from before the reset cannot remove a newer hook.
void FrameLoop::reset() {
  for (auto& list : hooks_) list.clear();
  accumulator_ = 0;
  timings_ = {};
}

}  // namespace eng
