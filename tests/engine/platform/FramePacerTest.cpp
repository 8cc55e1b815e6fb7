#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/FramePacer.h"

namespace {

using namespace std::chrono_literals;
using Clock = eng::FramePacer::Clock;

// A clock that only moves when the frame "works" or the pacer sleeps.
class FakeTime {
public:
  Clock::time_point now{Clock::duration(1000s)};
  std::vector<Clock::duration> sleeps;
  eng::FramePacer pacer{[this] { return now; }, [this](Clock::duration d) {
                          sleeps.push_back(d);
                          now += d;
                        }};
  // One frame that takes `work`, then the pacer's wait.
  void frame(Clock::duration work, int targetRate) {
    now += work;
    pacer.waitForNextFrame(targetRate);
  }
};

TEST(FramePacer, HoldsFramesToTheirShareOfASecondAtEveryTargetRate) {
  struct Case {
    int targetRate;
    double framesPerSecond;
  };
  // -1 and 0 are the platform default the game asks for while in the background.
  for (const Case c : {Case{60, 60}, Case{30, 30}, Case{-1, 60}, Case{0, 60}}) {
    FakeTime t;
    const Clock::time_point start = t.now;
    for (int i = 0; i < 120; ++i) t.frame(2ms, c.targetRate);
    const double seconds = std::chrono::duration<double>(t.now - start).count();
    EXPECT_NEAR(120 / seconds, c.framesPerSecond, 0.01) << "target " << c.targetRate;
  }
}

TEST(FramePacer, AFrameHeldByVsyncIsNotDelayedFurther) {
  FakeTime t;
  for (int i = 0; i < 10; ++i) t.frame(std::chrono::duration_cast<Clock::duration>(1s) / 60 + 1us, 60);
  EXPECT_TRUE(t.sleeps.empty());
}

TEST(FramePacer, ALateFrameDoesNotMakeTheNextOnesRush) {
  FakeTime t;
  t.frame(200ms, 60);
  EXPECT_TRUE(t.sleeps.empty());
  t.frame(1ms, 60);
  ASSERT_EQ(t.sleeps.size(), 1u);
  const double sleptMs = std::chrono::duration<double, std::milli>(t.sleeps[0]).count();
  EXPECT_NEAR(sleptMs, 1000.0 / 60 - 1, 0.01);
}

}  // namespace
