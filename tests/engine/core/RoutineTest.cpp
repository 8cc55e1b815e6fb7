/*
 * Checks when component coroutines run, wait and stop. Stepper's routines record their progress in
 * its vectors; a test starts them by name, steps frames, and compares what was recorded. Starting
 * runs a routine up to its first wait, and later frames resume it. Deactivating the object ends
 * its routines, whereas disabling the component leaves them running.
 */
#include "CoreFixture.h"

namespace coretest {
namespace {
using eng::Routine;

class Stepper : public eng::Component {
public:
  std::vector<std::string> log;

  // The tag is taken by value because the coroutine outlives the call; a reference could dangle
  // after the first wait.
  Routine counter(std::string tag, int waits) {
    log.push_back(tag + ":0");
    for (int i = 1; i <= waits; ++i) {
      co_await eng::waitNextFrame();
      log.push_back(tag + ":" + std::to_string(i));
    }
  }
  // The flag real picks both the kind of wait and the clock recorded, so a wake time is read on
  // the clock its wait used.
  Routine timed(double step, int waits, bool real) {
    for (int i = 0; i < waits; ++i) {
      co_await (real ? eng::waitRealSeconds(step) : eng::waitSeconds(step));
      wakes.push_back(real ? eng::Time::realtimeSinceStartup() : eng::Time::time());
    }
  }
  Routine endOfFrameTwice() {
    co_await eng::waitEndOfFrame();
    eofFrames.push_back(eng::Time::frameCount());
    co_await eng::waitEndOfFrame();
    eofFrames.push_back(eng::Time::frameCount());
  }
  std::vector<double> wakes;
  std::vector<int64_t> eofFrames;
};

TEST_F(CoreTest, RoutinesRunToTheFirstWaitAndRestartingStartsASecondInstance) {
  auto* s = scene.createObject("s")->addComponent<Stepper>();
  s->startRoutine("counter", s->counter("a", 3));
  EXPECT_EQ(s->log, (std::vector<std::string>{"a:0"}));
  s->startRoutine("counter", s->counter("b", 3));
  EXPECT_EQ(eng::RoutineScheduler::instance().count(), 2u);
  frames();
  // Both instances have written step 0 and, after one frame, step 1, which makes four lines.
  EXPECT_EQ(s->log.size(), 4u);
  s->stopRoutine("counter");
  EXPECT_FALSE(s->isRoutineRunning("counter"));
  frames(3);
  EXPECT_EQ(s->log.size(), 4u) << "stop by name stops every instance";
}

TEST_F(CoreTest, ChainedWaitsAreMeasuredFromTheWakeTime) {
  auto* s = scene.createObject("s")->addComponent<Stepper>();
  s->startRoutine("timed", s->timed(0.1, 5, false));
  // Five waits of 0.1 s take 0.5 s, about 30 frames; 40 leaves some to spare.
  frames(40);
  ASSERT_EQ(s->wakes.size(), 5u);
  // Wakes land on the first frame at or after 0.1, 0.2, ... (60 fps frames).
  for (size_t i = 0; i < 5; ++i) {
    const double due = 0.1 * static_cast<double>(i + 1);
    EXPECT_GE(s->wakes[i] + 1e-9, due);
    EXPECT_LT(s->wakes[i], due + 1.0 / 60.0 + 1e-9);
  }
}

TEST_F(CoreTest, RealTimeWaitsRunAtTimeScaleZeroAndGameTimeWaitsDoNot) {
  auto* s = scene.createObject("s")->addComponent<Stepper>();
  eng::Time::setTimeScale(0);
  s->startRoutine("game", s->timed(0.1, 1, false));
  s->startRoutine("real", s->timed(0.1, 1, true));
  frames(30);
  EXPECT_EQ(s->wakes.size(), 1u) << "only the real-time wait completed";
  eng::Time::setTimeScale(1);
  // Seven frames give about 0.117 s of game time, enough for the 0.1 s wait that has stood still
  // so far.
  frames(7);
  EXPECT_EQ(s->wakes.size(), 2u);
}

TEST_F(CoreTest, EndOfFrameWaitIssuedAtEndOfFrameResumesAFrameLater) {
  auto* s = scene.createObject("s")->addComponent<Stepper>();
  s->startRoutine("eof", s->endOfFrameTwice());
  frames(3);
  ASSERT_EQ(s->eofFrames.size(), 2u);
  EXPECT_EQ(s->eofFrames[1] - s->eofFrames[0], 1);
}

TEST_F(CoreTest, DeactivationStopsRoutinesAndStartingOnAnInactiveObjectDoesNothing) {
  eng::log::LogCapture logs;
  auto* s = scene.createObject("s")->addComponent<Stepper>();
  s->startRoutine("counter", s->counter("a", 5));
  s->gameObject().setActive(false);
  s->gameObject().setActive(true);
  frames(3);
  // The one line is a:0, as reactivating the object does not resume a routine that was stopped.
  EXPECT_EQ(s->log.size(), 1u);
  s->gameObject().setActive(false);
  // The coroutine is created before startRoutine() can turn it down, so the unchanged log also
  // shows that creating one runs none of its body.
  s->startRoutine("counter", s->counter("b", 1));
  EXPECT_EQ(s->log.size(), 1u);
  EXPECT_TRUE(logs.contains("inactive"));
  // Disabling the component alone does not stop its routines.
  s->gameObject().setActive(true);
  s->startRoutine("counter", s->counter("c", 2));
  s->setEnabled(false);
  frames(2);
  EXPECT_EQ(s->log.back(), "c:2");
}

}  // namespace
}  // namespace coretest
