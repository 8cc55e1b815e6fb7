#pragma once
// Where a clip is being played, and which of its events a step of the
// playhead passed over: each event once per pass, in playback order, also
// across loop ends and in steps longer than the clip.
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng::anim {

struct PassedEvent {
  const AnimationEvent* event;
  double at;  // playhead time of this pass over it, in seconds since the start
};

class ClipPlayhead {
public:
  void reset(double time = 0) {
    time_ = time;
    endReached_ = false;
  }
  // Seconds since the start, not wrapped by loops.
  double time() const { return time_; }
  // The time inside the clip to sample.
  float sampleTime(const AnimationClip& clip, bool loop) const;
  double normalizedTime(const AnimationClip& clip) const;
  bool finished(const AnimationClip& clip, bool loop) const;

  // Moves forward by `delta` >= 0 seconds; events passed are appended to `passed`.
  void advance(const AnimationClip& clip, bool loop, double delta, std::vector<PassedEvent>& passed);

private:
  double time_ = 0;
  bool endReached_ = false;
};

}  // namespace eng::anim
