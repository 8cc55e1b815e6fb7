#pragma once
// Holds a window's frame loop to its target rate by the clock. Vsync paces a
// visible window, but not a minimised or hidden one, nor a driver without it;
// there the loop would spin as fast as the cores allow.
#include <chrono>
#include <functional>

namespace eng {

class FramePacer {
public:
  using Clock = std::chrono::steady_clock;
  using Now = std::function<Clock::time_point()>;
  using Sleep = std::function<void(Clock::duration)>;

  // The rate used when the game asks for the platform default (-1 or 0).
  static constexpr int kDefaultRate = 60;

  // Frames are counted from construction.
  FramePacer();
  FramePacer(Now now, Sleep sleep);

  // Called once per frame, after it: sleeps what is left of this frame's
  // share of a second. A frame that ran late starts the next one afresh
  // rather than letting the following frames rush to catch up.
  void waitForNextFrame(int targetFrameRate);

private:
  Now now_;
  Sleep sleep_;
  Clock::time_point deadline_;
};

}  // namespace eng
