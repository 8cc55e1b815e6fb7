// The small components around marbles: the container that collects shot
// marbles, the hole that takes one, the ground check that makes a marble solid
// again, the floating body and the impact sound's volume.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/marble/featherRb.h"
#include "src/marble/grudchk.h"
#include "src/marble/holeCheck.h"
#include "src/marble/mbContainer.h"
#include "src/marble/velocitySound.h"
#include "tests/game/GameRuntime.h"

namespace {

// A bare scene with a physics world that is stepped by hand. The tests place templates, run a
// frame so that the components start, and then call the trigger handlers themselves, so no result
// depends on a simulated collision.
class Surroundings : public ::testing::Test {
protected:
  void SetUp() override {
    world = gametest::liveSceneWithHandSteppedWorld(scene);
    basic = scene.createObject("basic");
  }
  void TearDown() override {
    gametest::endLiveScene(scene, world);
  }

  eng::GameObject* place(const char* templateName, eng::Vec3 at, const char* tag = nullptr) {
    eng::GameObject* obj = scene.instantiate(*eng::Templates::find(templateName), at, {1, 0, 0, 0});
    // An instantiated copy is otherwise named with a (Clone) suffix, and lookups by plain name
    // would miss it.
    obj->setName(templateName);
    if (tag) obj->setTag(tag);
    return obj;
  }
  // Makes a visitor for a trigger handler: a bare object with a tag, a layer and a collider to
  // pass in.
  eng::GameObject* withTrigger(const char* name, const char* tag, int layer = 0) {
    eng::GameObject* obj = scene.createObject(name);
    obj->setTag(tag);
    obj->setLayer(layer);
    obj->addComponent<eng::BoxCollider>()->setIsTrigger(true);
    return obj;
  }
  static eng::Collider& colliderOf(eng::GameObject* obj) { return *obj->getComponent<eng::Collider>(); }

  eng::Scene scene{"game"};
  std::unique_ptr<eng::PhysicsWorld> world;
  eng::GameObject* basic = nullptr;
};

TEST_F(Surroundings, TheContainerKeepsAReturningMarbleWhileAnotherWaits) {
  eng::GameObject* holder = scene.createObject("scalefix");
  // The tag tells the two apart: marble is one waiting to be shot, ball is one already shot.
  place("marble", {0, 0.5f, -6}, "marble");
  eng::GameObject* container = place("mbContainer", {0, 0, 4});
  gametest::runFrames(1);
  eng::GameObject* back = place("marble", {0, 0.5f, 4}, "ball");
  container->getComponent<game::mbContainer>()->onTriggerEnter(colliderOf(back));
  // With another marble waiting, the returned one is kept: it moves to the layer for collected
  // marbles and hangs under scalefix.
  EXPECT_EQ(back->layer(), game::mbContainer::kCollectedLayer);
  EXPECT_EQ(back->transform().parent(), &holder->transform());
  EXPECT_FALSE(back->destroyed());
}

TEST_F(Surroundings, TheLastMarbleBackMakesAFreshOneAtTheLaunchPoint) {
  scene.createObject("rbrickMbPosi")->transform().setPosition({1, 0.5f, -7});
  eng::GameObject* container = place("mbContainer", {0, 0, 4});
  // Unlike in the case above, no object tagged marble exists here, so the one coming back is the
  // last.
  gametest::runFrames(1);
  eng::GameObject* back = place("marble", {0, 0.5f, 4}, "ball");
  container->getComponent<game::mbContainer>()->onTriggerEnter(colliderOf(back));
  EXPECT_TRUE(back->destroyed());
  // The path goes through the stage root, so the old marble, which was placed outside it, cannot
  // be found by mistake.
  eng::GameObject* fresh = scene.find("basic/marble");
  ASSERT_NE(fresh, nullptr) << "a fresh marble named without (Clone) under the stage root";
  EXPECT_EQ(fresh->transform().position(), eng::Vec3(1, 0.5f, -7));
}

TEST_F(Surroundings, ABossSmashesTheContainerAndTheWaitingMarble) {
  eng::GameObject* waiting = place("marble", {0, 0.5f, -6}, "marble");
  eng::GameObject* container = place("mbContainer", {0, 0, 4});
  gametest::runFrames(1);
  // Counted before the smash; the container itself and its inactive children are included.
  const size_t parts = container->getComponentsInChildren<eng::Transform>(true).size();
  container->getComponent<game::mbContainer>()->onTriggerEnter(colliderOf(withTrigger("walker", "boss")));
  EXPECT_TRUE(container->destroyed());
  EXPECT_TRUE(waiting->destroyed()) << "the waiting marble breaks";
  // One burst per part of the container, and one from the marble's own breaking.
  EXPECT_EQ(scene.findAllNamed("particleExplosion_marble_piece(Clone)").size(), parts + 1);
}

struct HoleCase {
  const char* name;
  const char* tag;
  // A piece on layer 8 carries the ball tag too, so the tag alone does not decide what the hole
  // takes.
  int layer;
  bool takesIt;
};
// Lets GoogleTest print a case by its name instead of its raw bytes.
void PrintTo(const HoleCase& c, std::ostream* os) { *os << c.name; }

class Hole : public Surroundings, public ::testing::WithParamInterface<HoleCase> {};

TEST_P(Hole, TakesOneShotMarbleAndReturnsTheCameraOnTheFirstEntry) {
  const HoleCase& c = GetParam();
  eng::GameObject* hole = place("holeCheck", {2, 0, 3});
  auto* rule = hole->getComponent<game::holeCheck>();
  ASSERT_NE(rule, nullptr);
  gametest::runFrames(1);
  rule->onTriggerEnter(colliderOf(withTrigger("visitor", c.tag, c.layer)));
  // Cleared by the first entry, whoever the visitor is, even if the hole does not take it.
  EXPECT_FALSE(rule->onetouch);
  eng::GameObject* glow = hole->child("glowEft(Clone)");
  EXPECT_EQ(glow != nullptr, c.takesIt);
  if (glow) {
    // One unit above the hole, which stands at (2, 0, 3).
    EXPECT_EQ(glow->transform().position(), eng::Vec3(2, 1, 3));
  }
  gametest::runFrames(1);
  // After taking a marble the hole switches its own collider off, so it cannot take another; a
  // visitor it refuses leaves it open.
  EXPECT_EQ(hole->getComponent<eng::BoxCollider>()->enabled(), !c.takesIt);
}

INSTANTIATE_TEST_SUITE_P(Visitors, Hole,
                         ::testing::Values(HoleCase{"ShotMarble", "ball", 0, true},
                                           HoleCase{"MarbleLikePiece", "ball", 8, false},
                                           HoleCase{"WaitingMarble", "marble", 0, false},
                                           HoleCase{"Block", "Untagged", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Surroundings, TheGroundMakesASwitchedOffMarbleSolidAgain) {
  struct Case {
    const char* tag;
    bool solid;
  };
  for (const Case c : {Case{"ground", true}, Case{"enemy", false}}) {
    SCOPED_TRACE(c.tag);
    eng::GameObject* marble = place("marble", {0, 0.5f, 0}, "ball");
    auto* sphere = marble->getComponent<eng::SphereCollider>();
    // The marble starts switched off, so that only the ground check can make it solid; touching an
    // enemy must leave it as it is.
    sphere->setEnabled(false);
    eng::GameObject* feet = scene.createObject("grud", &marble->transform());
    auto* check = feet->addComponent<game::grudchk>();
    check->onTriggerEnter(colliderOf(withTrigger("floor", c.tag)));
    EXPECT_EQ(sphere->enabled(), c.solid);
  }
}

TEST_F(Surroundings, AFloatingBodyKeepsItsVerticalSpeedAndItsDrift) {
  eng::GameObject* leaf = scene.createObject("leaf");
  leaf->addComponent<eng::SphereCollider>();
  auto* rb = leaf->addComponent<eng::Rigidbody>();
  auto* feather = leaf->addComponent<game::featherRb>();
  feather->featherVelo = -0.5f;
  gametest::runFrames(1);
  // Set after the frame, so that nothing but the call below acts on it. The vertical 7 is replaced
  // by featherVelo, -0.5, while 2 and -1 pass through unchanged.
  rb->setVelocity({2, 7, -1});
  feather->fixedUpdate();
  EXPECT_EQ(rb->velocity(), eng::Vec3(2, -0.5f, -1));
}

TEST(ImpactVolume, GrowsWithTheHitUpToFull) {
  struct Case {
    float speed;
    float volume;
  };
  // Volume is speed / 5, held at 1: 2.5 gives 0.5, 5 just reaches full, and 40 would give 8
  // without the limit.
  for (const Case c : {Case{0, 0}, Case{2.5f, 0.5f}, Case{5, 1}, Case{40, 1}}) {
    SCOPED_TRACE(c.speed);
    EXPECT_FLOAT_EQ(game::impactVolume(c.speed), c.volume);
  }
}

}  // namespace
