#pragma once
// The shipped game scene over a fresh store, one frame in (every Start ran,
// the first stage stands behind the title), with frame and real-time helpers
// for the camera routines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/camera/camChange.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "tests/game/GameRuntime.h"

namespace cameratest {

class CameraTest : public ::testing::Test {
protected:
  std::unique_ptr<eng::Scene> scene;

  void SetUp() override {
    gametest::resetGameRuntime();
    scene = gametest::startShippedGame();
  }
  void TearDown() override { gametest::unloadGameScene(scene); }

  static void frames(int n) { gametest::runFrames(n); }
  // Frames until `done` holds, at most `limit`; returns how many ran.
  template <class F> static int framesUntil(F done, int limit) {
    int n = 0;
    while (!done() && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }

  static eng::GameObject* at(const std::string& path) { return eng::Scene::active().find(path); }
  static eng::VirtualCamera* vcam(const std::string& path) {
    eng::GameObject* obj = at(path);
    return obj ? obj->getComponent<eng::VirtualCamera>() : nullptr;
  }
  static game::camChange& switcher() {
    game::camChange* cc = game::camChange::instance();
    EXPECT_NE(cc, nullptr);
    return *cc;
  }
  static game::eventCon& ec() { return *game::eventCon::instance(); }
  static game::Gcont& gc() { return *game::Gcont::instance(); }
};

}  // namespace cameratest
