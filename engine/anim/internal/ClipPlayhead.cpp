#include "engine/anim/internal/ClipPlayhead.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng::anim {
namespace {
// A tiny looping clip played fast must not stall the frame.
constexpr double kMaxLoopsPerStep = 256;

bool loops(const AnimationClip& clip, bool loop) { return loop && clip.length() > 0; }
}  // namespace

float ClipPlayhead::sampleTime(const AnimationClip& clip, bool loop) const {
  const double length = clip.length();
  if (!loops(clip, loop)) return static_cast<float>(std::min(time_, length));
  return static_cast<float>(std::fmod(time_, length));
}

double ClipPlayhead::normalizedTime(const AnimationClip& clip) const {
  return clip.length() > 0 ? time_ / clip.length() : 1.0;
}

bool ClipPlayhead::finished(const AnimationClip& clip, bool loop) const { return !loops(clip, loop) && endReached_; }

void ClipPlayhead::advance(const AnimationClip& clip, bool loop, double delta,
                           std::vector<PassedEvent>& passed) {
  const auto& events = clip.events();
  const double length = clip.length();
  const double from = time_;
  const double to = from + std::max(delta, 0.0);

  if (!loops(clip, loop)) {
    if (endReached_) return;
    if (to >= length) {
      // Reaching the end includes the events keyed exactly at the end.
      for (const auto& e : events)
        if (e.time >= from) passed.push_back({&e, e.time});
      time_ = length;
      endReached_ = true;
      return;
    }
    for (const auto& e : events)
      if (e.time >= from && e.time < to) passed.push_back({&e, e.time});
    time_ = to;
    return;
  }

  // From the loop before: a step that ended exactly on a loop end has not
  // yet fired the events keyed at that end.
  double first = std::max(std::floor(from / length) - 1, 0.0);
  const double last = std::floor(to / length);
  if (last - first > kMaxLoopsPerStep) {
    log::warnOnce("anim-loops", "animation: a looping clip passed more loops in one step than are played out");
    first = last - kMaxLoopsPerStep;
  }
  for (double k = first; k <= last; ++k) {
    for (const auto& e : events) {
      const double at = k * length + e.time;
      if (at >= from && at < to) passed.push_back({&e, at});
    }
  }
  time_ = to;
}

}  // namespace eng::anim
