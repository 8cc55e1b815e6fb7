/*
 * Runs step routines and delayed method calls at fixed points of a frame. start takes over a
 * coroutine and runs it to its first wait; schedule turns that wait into an eligible frame and
 * perhaps a target time, and the two resume passes wake the entries whose turn has come. Stopping
 * only flags an entry, and collect removes it at the end of a pass, so loops over entries_ stay
 * valid while routines start or stop others.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

namespace eng {

// Handling the exception here lets the coroutine run on to its final suspend point, so resume sees
// it as done and destroys the frame. Rethrowing is how the exception's type is recovered.
void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    log::error("step routine stopped by an exception: {}", e.what());
  } catch (...) {
    log::error("step routine stopped by an unknown exception");
  }
}

RoutineScheduler& RoutineScheduler::instance() {
  static RoutineScheduler s;
  return s;
}

// The frame changes owner only after both checks. On an early return the Routine parameter
// destroys it, and since routines begin suspended, no line of the body has run.
void RoutineScheduler::start(Component& owner, std::string name, Routine routine) {
  if (!routine.valid()) return;
  if (!owner.gameObject().activeInHierarchy()) {
    log::error("step routine '{}' could not be started because the game object '{}' is inactive", name, owner.name());
    return;
  }
  auto e = std::make_unique<Entry>();
  e->handle = routine.release();
  e->owner = &owner;
  e->ownerId = owner.id();
  e->name = std::move(name);
  // The first timed wait counts from here: started at time 10, waitSeconds(0.5) aims at 10.5.
  e->lastGameWake = Time::time();
  e->lastRealWake = Time::realtimeSinceStartup();
  // The body may start further routines and make entries_ reallocate; the Entry itself is on the
  // heap, so this reference survives.
  Entry& ref = *e;
  entries_.push_back(std::move(e));
  resume(ref);
}

void RoutineScheduler::resume(Entry& e) {
  // While this is set, stop and stopAll only flag the entry, because destroying a coroutine that
  // is still running is undefined. The check below then frees it once control is back.
  e.resuming = true;
  e.handle.resume();
  e.resuming = false;
  if (e.stopped || e.handle.done()) {
    e.stopped = true;
    e.handle.destroy();
    e.handle = {};
    return;
  }
  schedule(e);
}

void RoutineScheduler::schedule(Entry& e) {
  // The request is reset as it is read, so a later suspension that sets none shows up as None
  // instead of repeating the old wait.
  e.wait = std::exchange(e.handle.promise().wait, WaitRequest{});
  // Issued between frames, "the next frame" is the one about to run.
  const int64_t frame = Time::frameCount() - (Time::inFrame() ? 0 : 1);
  // With frameCount at 10, a next-frame wait becomes eligible at 11 when issued inside a frame and
  // at 10 when issued between frames.
  switch (e.wait.kind) {
    case WaitKind::EndOfFrame:
      // Issued while end-of-frame routines run: wait for the next frame's end.
      e.eligibleFrame = inEndOfFrame_ ? frame + 1 : frame;
      break;
    case WaitKind::GameSeconds:
      e.target = e.lastGameWake + e.wait.seconds;
      e.eligibleFrame = frame + 1;
      break;
    case WaitKind::RealSeconds:
      e.target = e.lastRealWake + e.wait.seconds;
      e.eligibleFrame = frame + 1;
      break;
    case WaitKind::None:
      e.wait.kind = WaitKind::NextFrame;
      [[fallthrough]];
    case WaitKind::NextFrame:
      e.eligibleFrame = frame + 1;
      break;
  }
}

// Stops every running routine of this owner with that name, not just the first.
void RoutineScheduler::stop(const Component& owner, std::string_view name) {
  for (auto& e : entries_) {
    if (e->stopped || e->owner != &owner || e->name != name) continue;
    e->stopped = true;
    if (!e->resuming && e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  }
}

void RoutineScheduler::stopAll(const Component& owner, bool invokesToo) {
  for (auto& e : entries_) {
    if (e->stopped || e->owner != &owner) continue;
    e->stopped = true;
    if (!e->resuming && e->handle) {
      e->handle.destroy();
      e->handle = {};
    }
  }
  // An empty method name matches all of the owner's invokes.
  if (invokesToo) cancelInvoke(owner, {});
}

bool RoutineScheduler::running(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return !e->stopped && e->owner == &owner && e->name == name; });
}

size_t RoutineScheduler::count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; }));
}

void RoutineScheduler::addInvoke(Component& owner, std::string method, float delaySeconds) {
  invokes_.push_back({&owner, owner.id(), std::move(method), Time::time() + delaySeconds});
}

void RoutineScheduler::cancelInvoke(const Component& owner, std::string_view method) {
  for (auto& i : invokes_)
    if (i.owner == &owner && (method.empty() || i.method == method)) i.cancelled = true;
}

void RoutineScheduler::resumeFrameAndTimed() {
  const int64_t frame = Time::frameCount();
  const double now = Time::time();
  const double real = Time::realtimeSinceStartup();
  // Absorbs rounding in summed frame times, so a clock a hair short of the target still counts.
  constexpr double kEps = 1e-9;
  // The count is fixed up front: routines started during the pass have already run to their first
  // wait and are not visited again here.
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.resuming || e.eligibleFrame > frame) continue;
    // The owner pointer may dangle by now, so the id is checked and the pointer left alone.
    if (!Object::alive(e.ownerId)) {
      e.stopped = true;
      continue;
    }
    switch (e.wait.kind) {
      case WaitKind::NextFrame:
        e.lastGameWake = now;
        e.lastRealWake = real;
        break;
      case WaitKind::GameSeconds:
        if (now + kEps < e.target) continue;
        // The wake time is the target, not now: woken at 1.03 for 1.0, the next 0.1 s wait aims at
        // 1.1, not 1.13.
        e.lastGameWake = e.target;
        e.lastRealWake = real;
        break;
      case WaitKind::RealSeconds:
        if (real + kEps < e.target) continue;
        e.lastRealWake = e.target;
        e.lastGameWake = now;
        break;
      default:
        continue;
    }
    resume(e);
  }

  const size_t m = invokes_.size();
  for (size_t i = 0; i < m; ++i) {
    if (invokes_[i].cancelled || invokes_[i].target > now + kEps) continue;
    // Copied and marked as spent before the call, because the method may add invokes and
    // reallocate the vector. A method that schedules itself again gets a new entry.
    Invoke inv = invokes_[i];
    invokes_[i].cancelled = true;
    if (!Object::alive(inv.ownerId)) continue;
    const MethodInfo* method = inv.owner->typeInfo().method(inv.method);
    if (!method) {
      log::error("invoke: {} has no method '{}'", inv.owner->typeInfo().name(), inv.method);
      continue;
    }
    method->invoke(*inv.owner, nlohmann::json::array());
  }
  std::erase_if(invokes_, [](const Invoke& i) { return i.cancelled; });
  collect();
}

void RoutineScheduler::resumeEndOfFrame() {
  const int64_t frame = Time::frameCount();
  inEndOfFrame_ = true;
  const size_t n = entries_.size();
  for (size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.stopped || e.resuming || e.wait.kind != WaitKind::EndOfFrame || e.eligibleFrame > frame) continue;
    if (!Object::alive(e.ownerId)) {
      e.stopped = true;
      continue;
    }
    e.lastGameWake = Time::time();
    e.lastRealWake = Time::realtimeSinceStartup();
    resume(e);
  }
  inEndOfFrame_ = false;
  collect();
}

void RoutineScheduler::collect() {
  std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
    // An entry whose routine is still on the call stack must stay, since resume writes to it
    // afterwards.
    if (!e->stopped || e->resuming) return false;
    if (e->handle) e->handle.destroy();
    return true;
  });
}

void RoutineScheduler::clear() {
  for (auto& e : entries_)
    if (e->handle && !e->resuming) e->handle.destroy();
  entries_.clear();
  invokes_.clear();
}

}  // namespace eng
