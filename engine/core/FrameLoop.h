#pragma once
// One frame, top to bottom: input, fixed steps (physics and contacts),
// pending Starts, Update, timed routines, animation, cameras, render,
// end-of-frame routines (which still see the drawn frame), present, deferred
// destroys, frame end. Engine modules hook
// into the phases; the loop itself knows none of them.
#include <functional>
#include <vector>

namespace eng {

enum class FramePhase { Input, FixedStep, Animate, Cameras, Render, Present, FrameEnd, Count };

struct FrameTimings {
  double updateMs = 0;   // starts, Update and resumed routines
  double physicsMs = 0;  // fixed steps with their contact callbacks
  double renderMs = 0;   // animation, cameras, drawing and presenting
  double frameMs = 0;    // the whole frame, input to the end-of-frame work
};

class FrameLoop {
public:
  using Hook = std::function<void()>;
  static FrameLoop& instance();

  // Lower `order` runs first within a phase. Returns an id for removeHook.
  int addHook(FramePhase phase, Hook hook, int order = 0);
  void removeHook(int id);

  void runFrame(float realDeltaSeconds);
  const FrameTimings& lastTimings() const { return timings_; }
  // Fixed steps still owed to the physics clock.
  double fixedAccumulator() const { return accumulator_; }
  void reset();

private:
  struct Entry {
    int id;
    int order;
    Hook hook;
  };
  void run(FramePhase phase);

  std::vector<Entry> hooks_[static_cast<int>(FramePhase::Count)];
  int nextId_ = 1;
  double accumulator_ = 0;
  FrameTimings timings_;
};

}  // namespace eng
