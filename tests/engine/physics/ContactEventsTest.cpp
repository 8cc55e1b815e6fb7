// Collision-enter and trigger-enter: when they fire, who hears them and what
// they carry, including changes made by handlers while a step's events are
// still being delivered.
#include <cmath>

#include "engine/core/Layers.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::GameObject;
using eng::Rigidbody;

TEST_F(PhysicsTest, Resting_EnterFiresOnceAndAgainOnlyAfterSeparation) {
  listen(floor());
  GameObject* b = ball("ball", {0, 2, 0});
  body(b);
  listen(b);

  steps(200);  // falls, lands, rests for seconds while the solver jitters
  EXPECT_EQ(count("ball", "floor"), 1);
  EXPECT_EQ(count("floor", "ball"), 1);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.02f);

  b->transform().setPosition({0, 3, 0});
  steps(200);
  EXPECT_EQ(count("ball", "floor"), 2);
  EXPECT_EQ(count("floor", "ball"), 2);
}

// A floor shaken by code opens a hair's gap now and then; that is not a separation.
TEST_F(PhysicsTest, Resting_OnAShakenFloorDoesNotEnterAgain) {
  GameObject* f = floor();
  listen(f);
  GameObject* b = ball("ball", {0, 0.5f, 0});
  body(b);
  steps(20);
  for (int i = 0; i < 100; ++i) {
    f->transform().setPosition({0, i % 2 ? -0.5f : -0.51f, 0});
    world->step();
  }
  EXPECT_EQ(count("floor", "ball"), 1);
}

TEST_F(PhysicsTest, BothSides_LearnTheOtherObjectBodyAndContactPoint) {
  listen(floor());
  GameObject* b = ball("ball", {3, 2, 1});
  body(b);
  listen(b);
  steps(100);
  ASSERT_EQ(heard.size(), 2u);
  for (const Heard& h : heard) {
    EXPECT_FALSE(h.trigger);
    EXPECT_NEAR(h.point.x, 3, 0.05f);
    EXPECT_NEAR(h.point.y, 0, 0.05f);
    EXPECT_NEAR(h.point.z, 1, 0.05f);
    // Only the ball's side meets a body.
    EXPECT_EQ(h.otherHasBody, h.self == "floor");
  }
}

// Head-on hits: the velocity must be the one before the impact was resolved
// (after it the movers have stopped or swapped speeds).
struct ImpactCase {
  const char* name;
  float speedA, speedB;  // along +x; B is static when speedB is NaN
  float expectedRelative;
};

class ImpactTest : public PhysicsTest, public ::testing::WithParamInterface<ImpactCase> {};

TEST_P(ImpactTest, RelativeVelocityIsTakenBeforeTheSolver) {
  world->setGravity({0, 0, 0});
  const ImpactCase& c = GetParam();
  GameObject* a = ball("a", {0, 0, 0});
  body(a)->setVelocity({c.speedA, 0, 0});
  listen(a);
  GameObject* b = ball("b", {3, 0, 0});
  if (!std::isnan(c.speedB)) body(b)->setVelocity({c.speedB, 0, 0});
  listen(b);
  steps(30);
  ASSERT_EQ(heard.size(), 2u);
  for (const Heard& h : heard) {
    EXPECT_NEAR(glm::length(h.relativeVelocity), c.expectedRelative, 0.1f) << h.self;
    // Seen from each side the other one is closing in.
    const float closing = h.self == "a" ? -h.relativeVelocity.x : h.relativeVelocity.x;
    EXPECT_GT(closing, 0) << h.self;
  }
  EXPECT_LT(a->getComponent<Rigidbody>()->velocity().x, c.speedA - 1);  // the hit was really resolved
}

INSTANTIATE_TEST_SUITE_P(Impacts, ImpactTest,
                         ::testing::Values(ImpactCase{"intoStaticBall", 10, NAN, 10},
                                           ImpactCase{"headOnPair", 5, -5, 10},
                                           ImpactCase{"catchingUp", 12, 2, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// Triggers report whenever one side has a collider; nothing needs a body.
struct TriggerCase {
  const char* name;
  bool triggerHasBody, triggerKinematic;
  bool visitorHasBody;
};

class TriggerEntryTest : public PhysicsTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(TriggerEntryTest, BothSidesHearItOnceAndNothingIsBlocked) {
  const TriggerCase& c = GetParam();
  world->setGravity({0, 0, 0});
  GameObject* trig = box("trigger", {0, 0, 5}, {2, 2, 2}, true);
  if (c.triggerHasBody) body(trig, c.triggerKinematic);
  listen(trig);
  GameObject* visitor = ball("visitor", {0, 0, 0});
  if (c.visitorHasBody) body(visitor)->setVelocity({0, 0, 5});
  listen(visitor);

  for (int i = 0; i < 100; ++i) {
    // Without a body the visitor is carried by code, as the game moves hazards.
    if (!c.visitorHasBody) visitor->transform().translate({0, 0, 0.1f}, eng::Space::World);
    world->step();
  }
  EXPECT_EQ(count("trigger", "visitor"), 1);
  EXPECT_EQ(count("visitor", "trigger"), 1);
  for (const Heard& h : heard) EXPECT_TRUE(h.trigger);
  EXPECT_GT(visitor->transform().position().z, 8);
  EXPECT_NEAR(trig->transform().position().z, 5, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Triggers, TriggerEntryTest,
                         ::testing::Values(TriggerCase{"staticTriggerDynamicVisitor", false, false, true},
                                           TriggerCase{"staticTriggerMovedCollider", false, false, false},
                                           TriggerCase{"kinematicTriggerDynamicVisitor", true, true, true},
                                           TriggerCase{"kinematicTriggerMovedCollider", true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Solid contacts need a non-kinematic body on one side.
TEST_F(PhysicsTest, SolidContacts_WithoutADynamicBodyStayQuiet) {
  world->setGravity({0, 0, 0});
  listen(box("wall", {0, 0, 5}, {2, 2, 2}));
  GameObject* kin = ball("kinematic", {0, 0, 0});
  body(kin, true);
  listen(kin);
  GameObject* plain = ball("plain", {3, 0, 0});
  listen(plain);
  for (int i = 0; i < 100; ++i) {
    kin->transform().translate({0, 0, 0.1f}, eng::Space::World);
    plain->transform().translate({0, 0, 0.1f}, eng::Space::World);
    world->step();
  }
  EXPECT_TRUE(heard.empty());
}

struct LayerCase {
  const char* name;
  bool floorIsTrigger;
  bool ignored;  // the pair of layers is switched off
};

class LayerMatrixTest : public PhysicsTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(LayerMatrixTest, IgnoredLayersNeitherTouchNorReport) {
  const LayerCase& c = GetParam();
  if (c.ignored) world->setLayerCollision(4, 8, false);
  GameObject* f = box("floor", {0, -0.5f, 0}, {10, 1, 10}, c.floorIsTrigger);
  f->setLayer(4);
  listen(f);
  GameObject* b = ball("ball", {0, 2, 0});
  b->setLayer(8);
  body(b);
  listen(b);
  steps(100);
  EXPECT_EQ(count("ball", "floor"), c.ignored ? 0 : 1);
  EXPECT_EQ(count("floor", "ball"), c.ignored ? 0 : 1);
  const bool blocked = !c.ignored && !c.floorIsTrigger;
  EXPECT_EQ(b->transform().position().y > 0, blocked);
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerMatrixTest,
                         ::testing::Values(LayerCase{"solidAllowed", false, false},
                                           LayerCase{"solidIgnored", false, true},
                                           LayerCase{"triggerAllowed", true, false},
                                           LayerCase{"triggerIgnored", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, Layers_ChangedAtRunTimeTakeEffectAtTheNextStep) {
  world->setLayerCollision(4, 11, false);
  box("floor", {0, -0.5f, 0}, {10, 1, 10})->setLayer(4);
  GameObject* b = ball("ball", {0, 0.5f, 0});
  body(b);
  steps(50);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.02f);
  b->setLayer(11);  // collected: falls through the floor from now on
  steps(50);
  EXPECT_LT(b->transform().position().y, -2);
}

// A child collider reports to its own object and to the body's object.
TEST_F(PhysicsTest, ChildColliders_ReportToTheChildAndToTheBody) {
  listen(floor());
  GameObject* marble = scene.createObject("marble");
  marble->transform().setPosition({0, 2, 0});
  body(marble);
  listen(marble);
  GameObject* shell = ball("shell", {0, 2, 0});
  shell->transform().setParent(&marble->transform());
  listen(shell);
  GameObject* check = ball("groundCheck", {0, 1.5f, 0}, 0.2f, true);
  check->transform().setParent(&marble->transform());
  listen(check);
  steps(100);

  EXPECT_NEAR(marble->transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(count("shell", "floor"), 1);
  EXPECT_EQ(count("groundCheck", "floor"), 1);
  EXPECT_EQ(count("marble", "floor"), 2);  // through the shell and through the ground check
  EXPECT_EQ(count("floor", "shell"), 1);
  EXPECT_EQ(count("floor", "groundCheck"), 1);
  int triggers = 0, marbleTriggers = 0;
  for (const Heard& h : heard) {
    triggers += h.trigger;
    marbleTriggers += h.trigger && h.self == "marble";
  }
  EXPECT_EQ(triggers, 3);
  EXPECT_EQ(marbleTriggers, 1);
}

// What a handler does to the other object is seen by every later event of the
// same step: the wide box lands on two pads at once, so two events are due.
enum class Change { Destroy, DisableCollider, Deactivate, Relayer, MakeTrigger };

struct ChangeCase {
  const char* name;
  Change change;
};

class CallbackChangeTest : public PhysicsTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(CallbackChangeTest, LaterEventsOfTheStepSeeTheChange) {
  world->setLayerCollision(0, 9, false);
  GameObject* plank = box("plank", {0, 1.0f, 0}, {4, 0.2f, 1});
  body(plank);
  int step = 0, changedAt = -1;
  listen(plank)->react = [&](Recorder&, GameObject&) { EXPECT_NE(step, changedAt) << "heard after the change"; };
  for (float x : {-1.5f, 1.5f}) {
    GameObject* pad = box(x < 0 ? "left" : "right", {x, 0, 0}, {1, 1, 1});
    Recorder* first = listen(pad);
    listen(pad);  // a second handler on the same object must not hear it either
    first->react = [&, plank](Recorder&, GameObject& other) {
      ASSERT_EQ(&other, plank);
      if (changedAt >= 0) return;
      changedAt = step;
      switch (GetParam().change) {
        case Change::Destroy: scene.destroy(*plank); break;
        case Change::DisableCollider: plank->getComponent<eng::BoxCollider>()->setEnabled(false); break;
        case Change::Deactivate: plank->setActive(false); break;
        case Change::Relayer: plank->setLayer(9); break;
        case Change::MakeTrigger: plank->getComponent<eng::BoxCollider>()->setIsTrigger(true); break;
      }
    };
  }
  for (step = 0; step < 60; ++step) world->step();
  int padCollisions = 0;
  for (const Heard& h : heard) padCollisions += h.self != "plank" && !h.trigger;
  EXPECT_EQ(padCollisions, 1);
  EXPECT_GE(changedAt, 0);
}

INSTANTIATE_TEST_SUITE_P(Changes, CallbackChangeTest,
                         ::testing::Values(ChangeCase{"destroy", Change::Destroy},
                                           ChangeCase{"disableCollider", Change::DisableCollider},
                                           ChangeCase{"deactivate", Change::Deactivate},
                                           ChangeCase{"relayer", Change::Relayer},
                                           ChangeCase{"makeTrigger", Change::MakeTrigger}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, Retagging_InACallbackIsSeenByTheNextHandler) {
  GameObject* plank = box("plank", {0, 1.0f, 0}, {4, 0.2f, 1});
  body(plank);
  for (float x : {-1.5f, 1.5f})
    listen(box(x < 0 ? "left" : "right", {x, 0, 0}, {1, 1, 1}))->react = [](Recorder&, GameObject& other) {
      other.setTag("collected");
    };
  steps(60);
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].otherTag, "Untagged");
  EXPECT_EQ(heard[1].otherTag, "collected");
}

TEST_F(PhysicsTest, DisabledCollider_EntersAgainWhenEnabledWhileTouching) {
  GameObject* pad = box("pad", {0, 0, 0}, {2, 2, 2}, true);
  listen(pad);
  GameObject* b = ball("ball", {0, 0, 0});
  steps(5);
  EXPECT_EQ(count("pad", "ball"), 1);
  b->getComponent<eng::SphereCollider>()->setEnabled(false);
  steps(5);
  b->getComponent<eng::SphereCollider>()->setEnabled(true);
  steps(5);
  EXPECT_EQ(count("pad", "ball"), 2);
}

// Scenery that stays put keeps its contacts; moved apart and back, it enters again.
TEST_F(PhysicsTest, StaticTriggerInTheGround_EntersOnceUntilMoved) {
  floor();
  GameObject* gem = box("gem", {0, 0, 0}, {1, 1, 1}, true);
  listen(gem);
  steps(100);
  EXPECT_EQ(count("gem", "floor"), 1);
  gem->transform().setPosition({0, 5, 0});
  steps(1);
  gem->transform().setPosition({0, 0, 0});
  steps(1);
  EXPECT_EQ(count("gem", "floor"), 2);
}

// A teleport jumps: what lies between the two places is never touched.
struct TeleportCase {
  const char* name;
  bool hasBody, kinematic;
};

class TeleportTest : public PhysicsTest, public ::testing::WithParamInterface<TeleportCase> {};

TEST_P(TeleportTest, NothingOnTheWayIsTouched) {
  world->setGravity({0, 0, 0});
  for (int i = 1; i < 53; ++i) {
    listen(box("wall" + std::to_string(i), {0, 0, i * 10.0f}, {4, 4, 1}));
    listen(box("gate" + std::to_string(i), {0, 0, i * 10.0f + 5}, {4, 4, 1}, true));
  }
  listen(box("goal", {0, 0, 540}, {2, 2, 2}, true));
  GameObject* traveller = ball("traveller", {0, 0, 0});
  if (GetParam().hasBody) body(traveller, GetParam().kinematic);
  listen(traveller);
  steps(3);
  traveller->transform().setPosition({0, 0, 540});
  steps(3);
  for (const Heard& h : heard) EXPECT_TRUE(h.self == "goal" || h.other == "goal") << h.self << " / " << h.other;
  EXPECT_EQ(count("goal", "traveller"), 1);
  EXPECT_NEAR(traveller->transform().position().z, 540, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Teleports, TeleportTest,
                         ::testing::Values(TeleportCase{"dynamic", true, false}, TeleportCase{"kinematic", true, true},
                                           TeleportCase{"noBody", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace physics_test
