#pragma once
// The shipped game scene, one frame in, at a time scale of 1, with helpers to
// place hazards by hand or from their templates and to step frames.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/game/GameRuntime.h"

namespace hazardtest {

inline constexpr float kFrame = 1.0f / 60.0f;

class HazardTest : public ::testing::Test {
protected:
  std::unique_ptr<eng::Scene> scene;

  void SetUp() override {
    gametest::resetGameRuntime();
    eng::Random::global().reseed(1);
    scene = gametest::startShippedGame();
    eng::Time::setTimeScale(1);
  }
  void TearDown() override { gametest::unloadGameScene(scene); }

  static void frames(int n) { gametest::runFrames(n); }

  static eng::GameObject* place(const std::string& name, eng::Vec3 position, eng::Vec3 euler = {0, 0, 0}) {
    return eng::Scene::active().createObject(name, position, eng::quatFromEuler(euler));
  }
  static eng::GameObject* spawn(const std::string& templateName, eng::Vec3 position) {
    const eng::GameObject* source = eng::Templates::find(templateName);
    EXPECT_NE(source, nullptr) << templateName;
    return source ? eng::instantiate(*source, position, eng::Quat(1, 0, 0, 0)) : nullptr;
  }
  // Debris from a smash lands under the stage root.
  static bool debrisShown() {
    eng::GameObject* basic = eng::find("basic");
    return basic && basic->child("rr_particleExplosion_block(Clone)");
  }
};

}  // namespace hazardtest
