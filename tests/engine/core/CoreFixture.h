/*
 * Gives core tests a scene to run and a record of what its components were told. Probe appends its
 * callbacks to events(), a test advances the loop with frames(), then compares the list or uses
 * count(). Clocks, frame loop, scheduler and active scene are shared by the process, so each test
 * starts by resetting them.
 */
#pragma once
// Shared set-up for engine core tests: a live scene made active, clean clocks
// and a log of lifecycle calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace coretest {

// One list for the whole program, even when several test files include this header; SetUp empties
// it.
inline std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

// Records each lifecycle call as "<object>:<callback>".
class Probe : public eng::Component {
public:
  int value = 0;
  eng::Ref<eng::GameObject> other;
  std::vector<eng::Ref<eng::Transform>> targets;
  std::string label;

  static void reflect(eng::TypeBuilder<Probe>& b) {
    b.field("value", &Probe::value).field("other", &Probe::other).field("targets", &Probe::targets).field("label", &Probe::label);
    b.method("bump", &Probe::bump);
  }
  void bump(int by) { value += by; }
  void awake() override { log("awake"); }
  void onEnable() override { log("enable"); }
  // Also logs the value held at that moment, which shows whether it was set before start ran.
  void start() override { log("start:" + std::to_string(value)); }
  void update() override { log("update"); }
  void onDisable() override { log("disable"); }
  void onDestroy() override { log("destroy"); }

private:
  void log(const std::string& what) { events().push_back(gameObject().name() + ":" + what); }
};

class CoreTest : public ::testing::Test {
protected:
  eng::Scene scene{"test"};

  void SetUp() override {
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::RoutineScheduler::instance().clear();
    eng::Scene::setActive(&scene);
    events().clear();
  }
  // Runs before the scene member is destroyed, so no routine or active-scene pointer outlives it.
  void TearDown() override {
    eng::RoutineScheduler::instance().clear();
    eng::Scene::setActive(nullptr);
  }
  static void frames(int n = 1) {
    for (int i = 0; i < n; ++i) eng::FrameLoop::instance().runFrame(1.0f / 60.0f);
  }
  // Matches whole entries, so a start call is found only with its value, as in "ball:start:3".
  static size_t count(const std::string& e) {
    size_t n = 0;
    for (const auto& x : events()) n += x == e;
    return n;
  }
};

}  // namespace coretest
