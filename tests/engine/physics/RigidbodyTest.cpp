// Rigid bodies: pushes, mass, gravity, freezes and the switches the game
// flips at run time (kinematic, trigger, enabled, radius, parent).
#include "engine/core/Log.h"
#include "engine/physics/PhysicMaterial.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::ForceMode;
using eng::GameObject;
using eng::Rigidbody;
using eng::RigidbodyConstraints;

// One push and the velocity it must give: push / mass for Impulse, the push itself for
// VelocityChange.
struct PushCase {
  const char* name;
  float mass;
  ForceMode mode;
  Vec3 push;
  Vec3 expected;
};

class PushTest : public PhysicsTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, ChangesVelocityAtOnceAndTheBodyKeepsIt) {
  world->setGravity({0, 0, 0});
  Rigidbody* rb = body(ball("b", {0, 0, 0}));
  rb->setMass(GetParam().mass);
  // The body has been through a step before it is pushed; a push ahead of the first step has its
  // own test below.
  steps(1);
  rb->addForce(GetParam().push, GetParam().mode);
  EXPECT_NEAR(glm::length(rb->velocity() - GetParam().expected), 0, 1e-5f);
  // Fifty steps make one second, so a step is 0.02 s and the distance covered equals the velocity.
  // That is why one expected vector serves for both checks, and why any damping would show up
  // here.
  steps(50);
  EXPECT_NEAR(glm::length(rb->velocity() - GetParam().expected), 0, 1e-4f);
  EXPECT_NEAR(glm::length(rb->transform().position() - GetParam().expected), 0, 1e-3f);  // one second later
}

// The impulse cases work out as 1 / 0.5 = 2 and 1000 / 500 = 2.
INSTANTIATE_TEST_SUITE_P(
    Pushes, PushTest,
    ::testing::Values(PushCase{"velocityChangeIgnoresMass", 15, ForceMode::VelocityChange, {0, 0, 7}, {0, 0, 7}},
                      PushCase{"impulseOnLightBody", 0.5f, ForceMode::Impulse, {1, 0, 0}, {2, 0, 0}},
                      PushCase{"impulseOnHeavyBody", 500, ForceMode::Impulse, {0, 1000, 0}, {0, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, Push_BeforeTheFirstStepIsKept) {
  world->setGravity({0, 0, 0});
  Rigidbody* rb = body(ball("coin", {0, 0, 0}));
  rb->setMass(2);
  rb->addForce({0, 0.1f, 0}, ForceMode::Impulse);
  // The velocity can be read before the world has stepped: 0.1 / 2 = 0.05. The step that follows
  // must neither lose the push nor apply it a second time.
  EXPECT_NEAR(rb->velocity().y, 0.05f, 1e-6f);
  steps(1);
  EXPECT_NEAR(rb->velocity().y, 0.05f, 1e-6f);
}

TEST_F(PhysicsTest, Mass_BelowTheMinimumIsRaisedWithAWarning) {
  // The capture has to exist before setMass, or the warning would be gone by the time it is looked
  // for.
  eng::log::LogCapture capture;
  Rigidbody* rb = body(ball("b", {0, 0, 0}));
  rb->setMass(0);
  EXPECT_EQ(rb->mass(), Rigidbody::kMinMass);
  EXPECT_TRUE(capture.contains("mass"));
}

TEST_F(PhysicsTest, Gravity_OffKeepsTheBodyWhereItIs) {
  Rigidbody* rb = body(ball("b", {0, 5, 0}));
  rb->setUseGravity(false);
  steps(50);
  EXPECT_NEAR(rb->transform().position().y, 5, 1e-5f);
  rb->setUseGravity(true);
  steps(50);
  // One second of free fall at 9.81. No floor is made in this test, so nothing stops the body on
  // its way down.
  EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
}

TEST_F(PhysicsTest, Kinematic_ToggledToDynamicFalls) {
  listen(floor());
  GameObject* rock = ball("rock", {0, 5, 0});
  Rigidbody* rb = body(rock, true);
  steps(50);
  EXPECT_NEAR(rock->transform().position().y, 5, 1e-5f);
  EXPECT_EQ(rb->velocity(), Vec3(0));
  rb->setIsKinematic(false);
  steps(10);
  // Ten steps are 0.2 s, a fall of about 0.5 * 9.81 * 0.04 = 0.2, which puts the rock near 4.8.
  EXPECT_LT(rock->transform().position().y, 4.9f);
  steps(100);
  EXPECT_NEAR(rock->transform().position().y, 0.5f, 0.02f);
  // The landing is reported once, however many steps the rock then spends lying on the floor.
  EXPECT_EQ(count("floor", "rock"), 1);
}

TEST_F(PhysicsTest, Kinematic_MadeDynamicAndPushedInOneGo) {
  world->setGravity({0, 0, 0});
  Rigidbody* rb = body(ball("coin", {0, 0, 0}), true);
  steps(1);
  rb->setIsKinematic(false);
  // No step runs between the switch and the push, so the body must already count as dynamic here
  // or the push would be lost. At 3 units a second it is at z = 3 after fifty steps.
  rb->addForce({0, 0, 3}, ForceMode::VelocityChange);
  steps(50);
  EXPECT_NEAR(rb->transform().position().z, 3, 1e-3f);
}

struct FreezeCase {
  const char* name;
  RigidbodyConstraints constraints;
  Vec3 moves;  // 1 where the body may move after a diagonal push under gravity
};

class FreezeTest : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

// The push drives x and z, gravity drives y and the spin covers all three axes, so an axis that
// stays put does so because it is frozen.
TEST_P(FreezeTest, FrozenAxesStayPut) {
  Rigidbody* rb = body(ball("boss", {0, 5, 0}));
  rb->setConstraints(GetParam().constraints);
  rb->addForce({2, 0, 2}, ForceMode::VelocityChange);
  rb->setAngularVelocity({3, 3, 3});
  steps(30);
  const Vec3 p = rb->transform().position();
  const Vec3 start{0, 5, 0};
  for (int axis = 0; axis < 3; ++axis) {
    // In 0.6 s a free axis travels well past 0.5: x and z make 2 * 0.6 = 1.2, and y falls about
    // 1.8.
    if (GetParam().moves[axis] > 0)
      EXPECT_GT(std::abs(p[axis] - start[axis]), 0.5f) << axis;
    else
      EXPECT_NEAR(p[axis], start[axis], 1e-5f) << axis;
  }
  // Masking before the comparison lets FreezeAll count as frozen rotation too; comparing the whole
  // value would miss it.
  const bool rotationFrozen =
      (GetParam().constraints & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation;
  // Checks both directions: a frozen body must have lost its spin, and a free one must still have
  // some.
  EXPECT_EQ(glm::length(rb->angularVelocity()) < 1e-6f, rotationFrozen);
}

INSTANTIATE_TEST_SUITE_P(
    Freezes, FreezeTest,
    ::testing::Values(FreezeCase{"none", RigidbodyConstraints::None, {1, 1, 1}},
                      FreezeCase{"positionXZ",
                                 RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ,
                                 {0, 1, 0}},
                      FreezeCase{"rotation", RigidbodyConstraints::FreezeRotation, {1, 1, 1}},
                      FreezeCase{"all", RigidbodyConstraints::FreezeAll, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, Freeze_ReleasedLetsTheBodyMoveAgain) {
  Rigidbody* rb = body(ball("boss", {0, 5, 0}));
  rb->setConstraints(RigidbodyConstraints::FreezeAll);
  steps(20);
  EXPECT_NEAR(rb->transform().position().y, 5, 1e-5f);
  // Twenty steps without motion come first, so releasing the axes has to set a body going that has
  // been still for a while. It then falls about 0.8 in 0.4 s, to roughly 4.2.
  rb->setConstraints(RigidbodyConstraints::None);
  steps(20);
  EXPECT_LT(rb->transform().position().y, 4.5f);
}

struct SolidifyCase {
  const char* name;
  bool makeSolid;
};

class TriggerToSolidTest : public PhysicsTest, public ::testing::WithParamInterface<SolidifyCase> {};

// The gate's top is at y = 0. After five steps the ball has fallen only about 0.05 from y = 3, so
// the switch to solid happens well before the two first meet.
TEST_P(TriggerToSolidTest, ATriggerMadeSolidBlocks) {
  GameObject* gate = box("gate", {0, -0.5f, 0}, {10, 1, 10}, true);
  listen(gate);
  GameObject* b = ball("ball", {0, 3, 0});
  body(b);
  steps(5);
  if (GetParam().makeSolid) gate->getComponent<eng::BoxCollider>()->setIsTrigger(false);
  steps(100);
  // A ball that was stopped rests on the gate at about 0.5, while one that went through is far
  // below zero after two seconds.
  EXPECT_EQ(b->transform().position().y > 0.4f, GetParam().makeSolid);
  // One event is expected either way; its trigger flag tells a pass through the gate from a
  // landing on it.
  EXPECT_EQ(heard.size(), 1u);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().trigger, !GetParam().makeSolid);
}

INSTANTIATE_TEST_SUITE_P(Gates, TriggerToSolidTest,
                         ::testing::Values(SolidifyCase{"staysTrigger", false}, SolidifyCase{"madeSolid", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, Collider_DisabledUnderARestingBodyLetsItFall) {
  GameObject* f = floor();
  GameObject* b = ball("ball", {0, 0.5f, 0});
  body(b);
  steps(50);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.02f);
  // The ball has lain still for most of a second, and losing its support must set it moving again
  // without any push. In 0.6 s it falls about 1.8, from 0.5 to below -1.
  f->getComponent<eng::BoxCollider>()->setEnabled(false);
  steps(30);
  EXPECT_LT(b->transform().position().y, -0.5f);
}

TEST_F(PhysicsTest, SphereRadius_GrownAtRunTimeLiftsTheRestingBall) {
  floor();
  GameObject* b = ball("coin", {0, 0.5f, 0});
  body(b);
  steps(50);
  // The radius is a plain field with no setter, so the world has to find the change by itself
  // during a step. The new resting height is the new radius, 0.5 + 0.3 = 0.8.
  b->getComponent<eng::SphereCollider>()->radius += 0.3f;
  steps(100);
  EXPECT_NEAR(b->transform().position().y, 0.8f, 0.02f);
}

TEST_F(PhysicsTest, Reparenting_AColliderUnderABodyMakesItPartOfTheBody) {
  floor();
  GameObject* cart = box("cart", {0, 0.5f, 0}, {1, 1, 1});
  body(cart);
  // The lid spans y = 1 to 1.5 and so lies right on top of the cart, which spans 0 to 1. If it
  // stayed static it would block the cart's jump.
  GameObject* lid = box("lid", {0, 1.25f, 0}, {1, 0.5f, 1});  // static scenery for now
  steps(20);
  lid->transform().setParent(&cart->transform());
  cart->getComponent<Rigidbody>()->setVelocity({0, 4, 0});
  steps(10);
  // After 0.2 s the cart has risen about 4 * 0.2 - 0.2 = 0.6, and a lid that is carried along is
  // near 1.85.
  EXPECT_GT(lid->transform().position().y, 1.5f);
  steps(100);
  EXPECT_NEAR(cart->transform().position().y, 0.5f, 0.03f);
  // Landing again with the lid still 0.75 above the cart shows that the two moved as one rigid
  // shape.
  EXPECT_NEAR(lid->transform().position().y, 1.25f, 0.03f);
}

// The body turns about its centre of mass, wherever the colliders sit.
TEST_F(PhysicsTest, OffsetColliders_RestWhereTheirShapesTouchTheFloor) {
  floor();
  // The object's origin is at its feet and both colliders sit above it, so the centre of mass is
  // well away from the position the test reads. Mixing up the two points would leave the statue
  // sunk, floating or tilted.
  GameObject* statue = scene.createObject("statue");
  statue->transform().setPosition({0, 3, 0});
  auto* base = statue->addComponent<eng::BoxCollider>();
  base->center = {0, 0.5f, 0};
  auto* head = statue->addComponent<eng::BoxCollider>();
  head->center = {0, 1.5f, 0};
  head->size = {0.5f, 1, 0.5f};
  body(statue);
  steps(200);
  EXPECT_NEAR(statue->transform().position().y, 0, 0.03f);
  EXPECT_LT(eng::angleBetween(statue->transform().rotation(), eng::identityQuat()), 1.0f);
}

TEST_F(PhysicsTest, Bounciness_FromTheMaterialBouncesTheBall) {
  floor();
  GameObject* b = ball("ball", {0, 3, 0});
  body(b);
  auto rubber = std::make_unique<eng::PhysicMaterial>();
  rubber->bounciness = 1;
  // Maximum lets the ball's 1 win over a smaller value on the floor, so only the ball needs the
  // material.
  rubber->bounceCombine = eng::MaterialCombine::Maximum;
  b->getComponent<eng::SphereCollider>()->material = eng::Assets::add("rubber", std::move(rubber));
  float highest = 0;
  bool landed = false;
  for (int i = 0; i < 150; ++i) {
    world->step();
    const float y = b->transform().position().y;
    // Heights count only once the ball has come down close to its resting height of 0.5; otherwise
    // the start at y = 3 would pass as a bounce.
    landed = landed || y < 0.6f;
    if (landed) highest = std::max(highest, y);
  }
  EXPECT_GT(highest, 2.5f);
  eng::Assets::clear();
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

// However objects go (destroyed at the end of a frame, or the whole scene torn
// down without callbacks), the world forgets them and keeps working.
TEST_F(PhysicsTest, GoneObjects_LeaveNothingBehindInTheWorld) {
  // Taken before anything is created, and compared again at the end when both ways of removal are
  // done.
  const uint64_t empty = world->stateHash();
  {
    // The inner block ends this scene's life while the world lives on. b0 goes through destroy, b1
    // and b2 with the scene itself.
    eng::Scene level("level");
    eng::Scene::setActive(&level);
    for (int i = 0; i < 3; ++i) {
      GameObject* b = level.createObject("b" + std::to_string(i));
      b->addComponent<eng::SphereCollider>();
      b->addComponent<Rigidbody>();
      // A child with its own collider, which must vanish together with the body above it.
      GameObject* part = level.createObject("part", &b->transform());
      part->addComponent<eng::BoxCollider>()->center = {1, 0, 0};
    }
    world->step();
    EXPECT_NE(world->stateHash(), empty);
    level.destroy(*level.find("b0"));
    // Carries out the destroy requested above; the step after it runs with b0 gone and the other
    // two still there.
    level.processDestroys();
    world->step();
    // Must come before the block ends, or the active scene would be one that no longer exists.
    eng::Scene::setActive(&scene);
  }
  world->step();
  EXPECT_EQ(world->stateHash(), empty);
  EXPECT_FALSE(world->raycast({0, 10, 0}, {0, -1, 0}));
}

}  // namespace
}  // namespace physics_test
