/*
 * Paces a loop against a running deadline rather than a fixed sleep, so oversleeping in one frame
 * shortens the next wait.
 */
#include "engine/platform/FramePacer.h"

#include <thread>

namespace eng {

FramePacer::FramePacer()
    : FramePacer([] { return Clock::now(); }, [](Clock::duration d) { std::this_thread::sleep_for(d); }) {}

FramePacer::FramePacer(Now now, Sleep sleep) : now_(std::move(now)), sleep_(std::move(sleep)), deadline_(now_()) {}

void FramePacer::waitForNextFrame(int targetFrameRate) {
  const int rate = targetFrameRate > 0 ? targetFrameRate : kDefaultRate;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
  const Clock::time_point now = now_();
  // At rate 50 this adds 20 ms: arriving after 12 ms sleeps 8, arriving after 25 sleeps none and
  // restarts from now.
  deadline_ += frame;
  if (now < deadline_) {
    sleep_(deadline_ - now);
  } else {
    deadline_ = now;
  }
}

}  // namespace eng
