/*
 * Checks what happens when something enters an obstacle's trigger: which of the two breaks, where
 * the debris appears and whether the camera shakes. Contacts are made by calling onTriggerEnter
 * directly, so the outcome does not hang on physics finding the overlap. One frame is stepped
 * before the contact, and results are read straight after it with no further frame.
 */
#include "HazardFixture.h"
#include "engine/physics/BoxCollider.h"
#include "src/game/eventCon.h"
#include "src/marble/balls.h"
#include "src/objects/AutoMoveAndRotate.h"

namespace hazardtest {
namespace {

using game::AutoMoveAndRotate;

// What an obstacle does to what enters its trigger volume.
struct SmashCase {
  const char* what;
  bool breaker;
  const char* otherTag;
  bool invincible;     // when the other is the marble
  bool otherDestroyed;
  bool selfDestroyed;
};

class SmashRules : public HazardTest, public ::testing::WithParamInterface<SmashCase> {};

TEST_P(SmashRules, WhoBreaks) {
  const SmashCase c = GetParam();
  eng::GameObject* self = spawn("rr_spinner", {0, 2, 300});
  auto* mover = self->getComponent<AutoMoveAndRotate>();
  ASSERT_NE(mover, nullptr);
  mover->breaker = c.breaker;

  eng::GameObject* other = nullptr;
  if (std::string(c.otherTag) == "marble") {
    // The marble is the rider already in the scene, not a spawned object, and its invincibility
    // flag sits on its balls component.
    other = eng::find("rr_Car/rider");
    ASSERT_NE(other, nullptr);
    other->getComponent<game::balls>()->invin = c.invincible;
  } else {
    other = spawn("rr_block_meadow", {0, 2, 301});
    // The same kind of block serves for all the other cases; only its tag differs, so the tag
    // decides the outcome.
    other->setTag(c.otherTag);
  }
  frames(1);
  // Debris left from before the contact would make the check below pass for the wrong reason.
  ASSERT_FALSE(debrisShown());
  mover->onTriggerEnter(*other->getComponent<eng::Collider>());

  EXPECT_EQ(other->destroyed(), c.otherDestroyed) << c.what;
  EXPECT_EQ(self->destroyed(), c.selfDestroyed) << c.what;
  EXPECT_EQ(debrisShown(), c.otherDestroyed || c.selfDestroyed) << c.what;
  EXPECT_EQ(game::eventCon::instance()->isRoutineRunning("rigCamShake"), c.selfDestroyed)
      << c.what << ": only the marble's smash shakes the camera";
}

INSTANTIATE_TEST_SUITE_P(
    Contacts, SmashRules,
    ::testing::Values(SmashCase{"a breaker smashes a block", true, "rr_block", false, true, false},
                      SmashCase{"a breaker smashes an enemy", true, "enemy", false, true, false},
                      SmashCase{"a breaker leaves scenery alone", true, "ground", false, false, false},
                      SmashCase{"a plain obstacle passes a block", false, "rr_block", false, false, false},
                      SmashCase{"an invincible marble shatters the obstacle", false, "marble", true, false, true},
                      SmashCase{"a breaker too is shattered by it", true, "marble", true, false, true},
                      SmashCase{"an ordinary marble is not this rule's business", false, "marble", false, false,
                                false}));

// The debris of a smashed block lands on its surface nearest the breaker.
TEST_F(HazardTest, BreakerDebrisSitsOnTheBlocksNearSide) {
  eng::GameObject* breaker = spawn("rr_breaker", {0, 2, 320});
  eng::GameObject* block = spawn("rr_block_meadow", {0, 2, 310});
  frames(1);
  const eng::Collider* blockCollider = block->getComponent<eng::Collider>();
  // The breaker stands at z 320 and the block at 310, so the near side is the larger z. It is read
  // before the contact, which destroys the block.
  const float nearSide = blockCollider->bounds().max().z;
  breaker->getComponent<AutoMoveAndRotate>()->onTriggerEnter(*block->getComponent<eng::Collider>());
  eng::GameObject* debris = eng::find("basic")->child("rr_particleExplosion_block(Clone)");
  ASSERT_NE(debris, nullptr);
  EXPECT_NEAR(debris->transform().position().z, nearSide, 1e-4f);
  EXPECT_NEAR(debris->transform().position().y, 2, 1e-4f);
}

}  // namespace
}  // namespace hazardtest
