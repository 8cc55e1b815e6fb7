#pragma once
// A live scene with a fresh clock and frame loop, the engine's types known,
// an empty store and no stand-in answers pending; frames run the whole loop.
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/RewardedAds.h"

namespace standintest {

class StandInTest : public ::testing::Test {
public:
  eng::Scene scene{"standins"};

  void SetUp() override {
    eng::registerEngineTypes();
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::RoutineScheduler::instance().clear();
    eng::MainThreadQueue::clear();
    eng::playerPrefs().close();
    eng::playerPrefs().deleteAll();
    eng::RewardedAdStandIn::settings() = {};
    eng::Scene::setActive(&scene);
  }
  void TearDown() override {
    eng::MainThreadQueue::clear();
    eng::RoutineScheduler::instance().clear();
    eng::Scene::setActive(nullptr);
  }

  static void runSeconds(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) eng::FrameLoop::instance().runFrame(1.0f / 60.0f);
  }
};

}  // namespace standintest
