// The world steps from the frame loop's fixed phase: 0.02 s of game time per
// step, none while time stands still.
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace {

class PhysicsFrameLoopTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Time and the frame loop are shared by the whole process, so they are reset both before and
    // after, to keep one test's clock from reaching the next.
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::Scene::setActive(&scene);
  }
  void TearDown() override {
    eng::FrameLoop::instance().reset();
    eng::Time::reset();
    eng::Scene::setActive(nullptr);
  }
  void frames(int n) {
    // A frame of 1/60 s is shorter than the 0.02 s step, so some frames step the world once and
    // others not at all.
    for (int i = 0; i < n; ++i) eng::FrameLoop::instance().runFrame(1.0f / 60.0f);
  }
  eng::Scene scene{"loop"};
};

TEST_F(PhysicsFrameLoopTest, StepsFiftyTimesPerGameSecondAndNotAtTimeScaleZero) {
  eng::GameObject* stone = scene.createObject("stone");  // made before the world: taken in by it
  stone->addComponent<eng::SphereCollider>();
  auto* rb = stone->addComponent<eng::Rigidbody>();
  eng::PhysicsWorld world;

  frames(60);
  EXPECT_NEAR(rb->velocity().y, -9.81f, 1e-3f);  // 50 steps of 0.02 s
  const eng::Vec3 at = stone->transform().position();

  eng::Time::setTimeScale(0);
  frames(60);
  EXPECT_EQ(stone->transform().position(), at);

  eng::Time::setTimeScale(0.5f);
  frames(60);
  // Half speed adds 25 steps to the earlier 50: 75 * 0.02 s * 9.81 = 14.715.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 1.5f, 1e-3f);
}

TEST_F(PhysicsFrameLoopTest, AWorldGoneFromTheLoopLeavesItsBodiesBehind) {
  eng::GameObject* stone = scene.createObject("stone");
  stone->addComponent<eng::SphereCollider>();
  stone->addComponent<eng::Rigidbody>();
  {
    // Dies at the closing brace, while the scene, the stone and the loop live on.
    eng::PhysicsWorld world;
    frames(10);
  }
  const eng::Vec3 at = stone->transform().position();
  frames(10);
  // Exact equality: a stone still being stepped would have kept falling.
  EXPECT_EQ(stone->transform().position(), at);
  EXPECT_EQ(eng::PhysicsWorld::active(), nullptr);
}

}  // namespace
