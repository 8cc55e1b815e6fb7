// Coins a defeated boss throws out, under real gravity: they have no collider
// of their own, yet they come to rest on the scenery they fall onto (the
// floor, a ledge) and pass through bodies on their way instead of falling
// out of the stage.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/boss/BossEffects.h"
#include "tests/game/GameRuntime.h"

namespace game {
namespace {

// The coin lies flat: half of its 0.08-thick disc stands above what it rests on.
constexpr float kCoinHalfThickness = 0.08f;

class DroppedCoin : public ::testing::Test {
protected:
  void SetUp() override {
    gametest::resetGameRuntime();
    eng::SceneLoader::installTemplateLoader(false);
    eng::Scene::setActive(&scene);
    world = std::make_unique<eng::PhysicsWorld>();
    scene.createObject("basic");
    eng::Time::setTimeScale(1);
    block("floor", {0, -0.5f, 0}, {20, 1, 20});
  }
  void TearDown() override { gametest::endLiveScene(scene, world); }

  // A static box with its centre at `at`.
  eng::GameObject* block(const char* name, eng::Vec3 at, eng::Vec3 size) {
    eng::GameObject* obj = scene.createObject(name, at, {1, 0, 0, 0});
    obj->addComponent<eng::BoxCollider>()->size = size;
    return obj;
  }

  eng::Scene scene{"game"};
  std::unique_ptr<eng::PhysicsWorld> world;
};

struct Drop {
  const char* what;
  eng::Vec3 from;
  float ledgeTop;   // a static ledge under the coin with this top; none when below the floor
  bool bodyInWay;   // a body stands between the coin and what it lands on
  float restsAt;
};

TEST_F(DroppedCoin, RestsOnTheFirstSceneryUnderItAndPassesThroughBodies) {
  const Drop drops[] = {
      {"thrown from a boss standing on the floor", {0, 0, 0}, -1, false, kCoinHalfThickness},
      {"from the height of a boss's bar", {1, 4, 0}, -1, false, kCoinHalfThickness},
      {"onto a ledge under it", {-2, 3, 0}, 1.2f, false, 1.2f + kCoinHalfThickness},
      {"past a body below it", {3, 3, 0}, -1, true, kCoinHalfThickness},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.what);
    if (d.ledgeTop > 0) block("ledge", {d.from.x, d.ledgeTop - 0.25f, d.from.z}, {1, 0.5f, 1});
    if (d.bodyInWay) {
      eng::GameObject* body = block("robot", {d.from.x, 1, d.from.z}, {1, 1, 1});
      body->addComponent<eng::Rigidbody>()->setIsKinematic(true);
    }
    eng::GameObject* coin = bossfx::dropCoin(d.from, {.onCoinLayer = false});
    ASSERT_NE(coin, nullptr);
    gametest::runFrames(180);
    EXPECT_FALSE(coin->getComponent<eng::SphereCollider>()->enabled());
    EXPECT_NEAR(coin->transform().position().y, d.restsAt, 2e-3f);
    EXPECT_NEAR(coin->transform().position().x, d.from.x, 0.05f) << "it barely drifts";
    gametest::runFrames(120);
    EXPECT_NEAR(coin->transform().position().y, d.restsAt, 2e-3f) << "and stays";
  }
}

}  // namespace
}  // namespace game
