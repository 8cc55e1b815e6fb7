/*
 * Runs the stage's fixtures, from bumpers, glass, coins and rings to switches, lamps, weather and
 * the portal, in a loaded stage. Most tests spawn a shipped template, run a frame so that its
 * start code acts, call a contact handler with a hand-made hit, and read the result from the
 * object or the stage root "basic". Settings that the start code reads are therefore written
 * before that first frame. Checks made straight after a call cover what happens at once; removals
 * and animations are given frames to finish.
 */
#include "HazardFixture.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"
#include "src/objects/AutoMoveAndRotate.h"
#include "src/objects/CollidingParticles.h"
#include "src/objects/Destroyer_sky.h"
#include "src/objects/RandomRotaInstt.h"
#include "src/objects/activator.h"
#include "src/objects/activator_new.h"
#include "src/objects/attacher.h"
#include "src/objects/bumper.h"
#include "src/objects/changeMaterialCol.h"
#include "src/objects/glassBl.h"
#include "src/objects/portal.h"

namespace hazardtest {
namespace {

// Supplies hand-made bodies and hits, so the handlers can be tried with exact masses and speeds
// instead of whatever a simulated impact would give.
class FixtureTest : public HazardTest {
protected:
  // A free body standing in for the marble, away from the stage.
  static eng::GameObject* body(eng::Vec3 at, float mass, const std::string& tag = "ball") {
    eng::GameObject* obj = place("hitter", at);
    obj->setTag(tag);
    obj->addComponent<eng::SphereCollider>()->radius = 0.5f;
    auto* rb = obj->addComponent<eng::Rigidbody>();
    rb->setMass(mass);
    // Without gravity, the velocity read after a kick comes from the kick alone.
    rb->setUseGravity(false);
    return obj;
  }
  static eng::Collision hitBy(eng::GameObject* other, eng::Vec3 relativeVelocity) {
    eng::Collision c;
    c.gameObject = other;
    c.collider = other->getComponent<eng::Collider>();
    // Null for an object without a Rigidbody, which is how the wall and the static rock reach the
    // handlers.
    c.rigidbody = other->getComponent<eng::Rigidbody>();
    c.relativeVelocity = relativeVelocity;
    return c;
  }
  // Counts direct children of the stage root and leaves out those already marked destroyed, which
  // can stay in the list until a frame has run.
  static int countUnderBasic(const std::string& name) {
    int n = 0;
    for (eng::Transform* t : eng::find("basic")->transform().children())
      if (t->gameObject().name() == name && !t->gameObject().destroyed()) ++n;
    return n;
  }
};

struct BumperScaleCase {
  const char* what;
  float ownScale;
  float parentScale;  // 0: no parent
  bool forceBySize;
  float pow;
};

TEST_F(FixtureTest, ABumperKicksHarderTheBiggerItIsDrawn) {
  // The kick comes to 10 times the scale in use, so a scale of 2 gives 20 and the parent's 3 gives
  // 30.
  const BumperScaleCase cases[] = {
      {"own scale 2", 2, 0, false, 20},
      {"the parent's scale when asked", 1, 3, true, 30},
      {"its own scale unless asked", 2, 3, false, 20},
      {"its own scale without a parent", 2, 0, true, 20},
  };
  for (const BumperScaleCase& c : cases) {
    eng::GameObject* group = c.parentScale > 0 ? place("bumperGroup", {0, 0, 0}) : nullptr;
    if (group) group->transform().setLocalScale(eng::Vec3(c.parentScale));
    eng::GameObject* b = eng::instantiate(*eng::Templates::find("bumper"), {0, 0.5f, 0}, eng::Quat(1, 0, 0, 0),
                                          group ? &group->transform() : nullptr);
    b->transform().setLocalScale(eng::Vec3(c.ownScale, 1, c.ownScale));
    // Set before the frame below, since the bumper has worked out pow by the time that frame ends.
    b->getComponent<game::bumper>()->forceBySize = c.forceBySize;
    frames(1);
    EXPECT_FLOAT_EQ(b->getComponent<game::bumper>()->pow, c.pow) << c.what;
    // Destroying the group takes the bumper under it along; without a group the bumper itself has
    // to go.
    eng::destroy(group ? group : b);
    frames(1);
  }
}

// The kick is pow times the offset from the bumper's centre, not a unit
// direction: an off-centre hit from further away is kicked harder.
TEST_F(FixtureTest, AKickPushesAlongTheOffsetAndTheBumperSleepsUntilItsAnimationEnds) {
  eng::GameObject* b = spawn("bumper", {0, 0.5f, 0});
  frames(1);
  auto* kick = b->getComponent<game::bumper>();
  auto* collider = b->getComponent<eng::Collider>();
  eng::GameObject* ball = body({1.5f, 0.5f, -2}, 2);
  kick->onCollisionEnter(hitBy(ball, {0, 0, 4}));
  const eng::Vec3 v = ball->getComponent<eng::Rigidbody>()->velocity();
  // The ball lies 1.5 and -2 from the centre and has mass 2, so the impulse of 15 and -20 gives a
  // velocity of 7.5 and -10. The hit's own relative speed of 4 plays no part.
  EXPECT_NEAR(v.x, 10 * 1.5f / 2, 1e-4f);
  EXPECT_NEAR(v.y, 0, 1e-4f);
  EXPECT_NEAR(v.z, 10 * -2.0f / 2, 1e-4f);
  EXPECT_FALSE(collider->enabled()) << "no second contact before the animation wakes it";
  // Gives the animator time to take up the trigger and enter the "bump" state.
  frames(2);
  EXPECT_EQ(b->getComponent<eng::Animator>()->currentStateName(), "bump");
  EXPECT_FALSE(collider->enabled());
  // The clip lasts 0.3 s of game time; its event calls coldelay near the end.
  frames(30);
  // By now 32 frames, more than 0.5 s, have passed, so the 0.3 s clip is over and its event has
  // switched the collider on again.
  EXPECT_TRUE(collider->enabled());
  EXPECT_EQ(b->getComponent<eng::Animator>()->currentStateName(), "idle");
}

TEST_F(FixtureTest, OnlyTheRingBumperBlinksItsLampAndABodylessHitIsNotPushed) {
  eng::GameObject* ring = spawn("bumpTorus", {0, 0.5f, 0});
  eng::GameObject* post = spawn("bumper", {5, 0.5f, 0});
  frames(1);
  // Spawned copies carry a "(Clone)" suffix, so both get their plain names back before they are
  // hit.
  ring->setName("bumpTorus");
  post->setName("bumper");
  eng::GameObject* wall = place("wall", {0, 0.5f, -1});
  wall->addComponent<eng::BoxCollider>();
  ring->getComponent<game::bumper>()->onCollisionEnter(hitBy(wall, {0, 0, 3}));
  post->getComponent<game::bumper>()->onCollisionEnter(hitBy(wall, {0, 0, 3}));
  // Triggers are read before another frame runs, because the animator uses them up when it changes
  // state.
  EXPECT_TRUE(ring->child("lamp")->getComponent<eng::Animator>()->isTriggerSet("blink"));
  EXPECT_EQ(post->child("lamp"), nullptr);
  EXPECT_TRUE(ring->getComponent<eng::Animator>()->isTriggerSet("bump"));
  EXPECT_TRUE(post->getComponent<eng::Animator>()->isTriggerSet("bump"));
  EXPECT_EQ(wall->transform().position(), eng::Vec3(0, 0.5f, -1));
  // The blink is drawn: the lamp's own material flashes white and settles back on its colour.
  frames(2);
  auto* lamp = ring->child("lamp")->getComponent<game::changeMaterialCol>();
  EXPECT_EQ(lamp->material->color(), eng::Color(1, 1, 1, 1));
  frames(40);
  EXPECT_EQ(lamp->material->color(), lamp->basicsColor);
  // Makes sure that the resting colour isn't white; otherwise the flash and the return to rest
  // would look the same.
  EXPECT_NE(lamp->basicsColor, eng::Color(1, 1, 1, 1));
}

struct GlassHit {
  const char* what;
  float speed;
  float mass;
  bool withBody;
  bool breaks;
};

TEST_F(FixtureTest, GlassShattersIntoItsPiecesOnlyUnderAHardEnoughHit) {
  // The mass-1 marble sits just at and just over the limit of 5. The mass-2 marble breaks the pane
  // at 3, as a heavier body needs less speed, while scenery without a body doesn't break it at 50.
  const GlassHit hits[] = {
      {"a mass-1 marble at 5", 5, 1, true, false},
      {"a mass-1 marble at 5.01", 5.01f, 1, true, true},
      {"a mass-2 marble at 3", 3, 2, true, true},
      {"static scenery at 50", 50, 1, false, false},
  };
  for (const GlassHit& h : hits) {
    eng::GameObject* glass = spawn("glassBl", {0, 0.6f, 3});
    // The pane is turned so that pieces spawned without its rotation would fail the angle check
    // below.
    glass->transform().setRotation(eng::quatFromEuler({0, 30, 0}));
    frames(1);
    eng::GameObject* other = h.withBody ? body({0, 0.5f, 1}, h.mass) : place("rock", {0, 0.5f, 1});
    if (!h.withBody) other->addComponent<eng::BoxCollider>();
    // A hit along a slant: the whole relative speed counts, not only the part across the pane.
    glass->getComponent<game::glassBl>()->onCollisionEnter(hitBy(other, eng::Vec3(0.6f, 0, 0.8f) * h.speed));
    // The direction (0.6, 0, 0.8) has length 1, so the relative velocity has exactly the speed of
    // the case. The result is read before a frame runs.
    EXPECT_EQ(glass->destroyed(), h.breaks) << h.what;
    eng::GameObject* shards = eng::find("basic")->child("particleExplosion_marble_piece(Clone)");
    EXPECT_EQ(shards != nullptr, h.breaks) << h.what;
    if (shards) {
      EXPECT_EQ(shards->transform().position(), eng::Vec3(0, 0.6f, 3)) << h.what;
      EXPECT_LT(glm::length(eng::eulerFromQuat(shards->transform().rotation()) - eng::Vec3(0, 30, 0)), 1e-3f);
      // Removed here so that the next case's search by name can't find these pieces.
      eng::destroy(shards);
    }
    eng::destroy(glass);
    eng::destroy(other);
    frames(1);
  }
}

struct CoinStage {
  const char* what;
  const char* coin;
  int stgn;
  int stgnTop;
  bool stays;
};

TEST_F(FixtureTest, BonusCoinsStayOnlyWhereTheirRuleSaysAndThenCountAsCoins) {
  // The chance coin is on the newest stage and still goes: its rule asks for a draw of exactly 0,
  // which the seeded draw doesn't give.
  const CoinStage cases[] = {
      {"newest stage", "bonusCoin", 7, 7, true},
      {"an older stage replayed", "bonusCoin", 6, 7, false},
      {"a chance coin, seeded draw", "luckyCoin", 7, 7, false},
  };
  for (const CoinStage& c : cases) {
    // The stage numbers must be set before the coin is spawned, because it has already decided to
    // stay or go when the spawn call returns.
    game::eventCon::instance()->stgn = c.stgn;
    game::eventCon::instance()->stgnTop = c.stgnTop;
    // The stage may hold coins of its own, so the test compares the count before and after.
    const int coinsBefore = countUnderBasic("Coin");
    eng::GameObject* coin = game::marble::spawn(c.coin, {0, 1, 5}, eng::Quat(1, 0, 0, 0), game::marble::stageRoot());
    ASSERT_NE(coin, nullptr) << c.what;
    EXPECT_EQ(!coin->destroyed(), c.stays) << c.what;
    if (c.stays) {
      EXPECT_EQ(coin->name(), "Coin") << c.what;
    }
    frames(1);
    EXPECT_EQ(countUnderBasic("Coin") - coinsBefore, c.stays ? 1 : 0) << c.what;
  }
}

TEST_F(FixtureTest, ARingPieceAddsItsCopiesEachRolledAFurtherStep) {
  eng::Random::global().reseed(3);
  eng::GameObject* ring =
      game::marble::spawn("ringBar_i7", {0, 2, 8}, eng::Quat(1, 0, 0, 0), game::marble::stageRoot(), true);
  // Set before the first frame, this takes out the random roll, so the copies' angles can be
  // compared with fixed values.
  ring->getComponent<game::RandomRotaInstt>()->zAxis = 0;
  frames(2);
  std::vector<float> rolls;
  for (eng::Transform* t : eng::find("basic")->transform().children()) {
    eng::GameObject& piece = t->gameObject();
    // The original shares its name with the copies and has to be left out of their list.
    if (piece.name() != "ringBar_i7" || &piece == ring) continue;
    rolls.push_back(t->localEulerAngles().z);
    EXPECT_EQ(t->position(), eng::Vec3(0, 2, 8));
    EXPECT_EQ(piece.getComponent<game::RandomRotaInstt>(), nullptr) << "a copy makes no copies of its own";
  }
  ASSERT_EQ(rolls.size(), 7u);
  // The first copy found is rolled 7 steps, 157.5 degrees, and the last one step, 22.5 degrees.
  for (size_t i = 0; i < rolls.size(); ++i)
    EXPECT_NEAR(rolls[i], 22.5f * static_cast<float>(7 - i), 1e-3f) << "copy " << i;
  EXPECT_NEAR(ring->transform().localEulerAngles().z, 0, 1e-3f) << "no random roll with a zAxis of 0";
  // The counter has run down to 0, and five more frames leave eight pieces: the original and its
  // seven copies.
  EXPECT_EQ(ring->getComponent<game::RandomRotaInstt>()->insttN, 0);
  frames(5);
  EXPECT_EQ(countUnderBasic("ringBar_i7"), 8);
}

TEST_F(FixtureTest, TheRandomRollOfARingPieceIsAWholeNumberOfSteps) {
  for (uint64_t seed = 1; seed <= 8; ++seed) {
    eng::Random::global().reseed(seed);
    eng::GameObject* ring =
      game::marble::spawn("ringBar_i7", {0, 2, 8}, eng::Quat(1, 0, 0, 0), game::marble::stageRoot(), true);
    // No count left and a name without one keep this ring from making copies, so the random roll
    // is all that happens to it. Both are set before its first frame.
    ring->getComponent<game::RandomRotaInstt>()->insttN = 0;
    ring->setName("ringBar");
    frames(1);
    const float roll = ring->transform().localEulerAngles().z;
    const float steps = roll / 22.5f;
    // Compares the number of steps with its nearest whole number, so small float errors in the
    // angle are allowed.
    EXPECT_NEAR(steps, std::round(steps), 1e-3f) << seed;
    // At most 15 steps, or 337.5 degrees; a sixteenth would be a full turn and look like no roll.
    EXPECT_LE(roll, 15 * 22.5f + 1e-3f) << seed;
    eng::destroy(ring);
    frames(1);
  }
}

TEST_F(FixtureTest, TheStageLockOpensTheHiddenInGameLockPanel) {
  eng::GameObject* panel = eng::find("Canvas")->child("inGaUi");
  ASSERT_NE(panel, nullptr);
  // The lock is meant to be opened while its panel is still hidden, so the test first makes sure
  // that both start switched off.
  ASSERT_FALSE(panel->activeInHierarchy()) << "the stage stands behind the title";
  eng::GameObject* lock = panel->child("lock");
  ASSERT_NE(lock, nullptr);
  ASSERT_FALSE(lock->activeSelf());
  spawn("stageLock", {0, 0, 0});
  frames(1);
  // Its own flag is on, but a hidden parent keeps it from being active in the hierarchy until the
  // panel opens.
  EXPECT_TRUE(lock->activeSelf());
  EXPECT_FALSE(lock->activeInHierarchy()) << "it shows when play brings the interface up";
  panel->setActive(true);
  EXPECT_TRUE(lock->activeInHierarchy());
}

TEST_F(FixtureTest, AnActivatorSwitchesOnItsTargetAndOneWithoutATargetOnlyLogs) {
  eng::GameObject* holder = place("holder", {0, 0, 0});
  eng::GameObject* target = eng::Scene::active().createObject("target", &holder->transform());
  target->setActive(false);
  eng::GameObject* named = place("namedTarget", {0, 0, 0});
  auto* byParent = place("byParent", {0, 0, 0})->addComponent<game::activator>();
  byParent->parentN = "holder";
  byParent->targetN = "target";
  auto* byName = place("byName", {0, 0, 0})->addComponent<game::activator>();
  // No parent name is given, so the target is found by its own name. It is already on, and the
  // lookup has to leave it on without logging.
  byName->targetN = "namedTarget";
  eng::log::LogCapture log;
  // Two activators miss the same target, and the single log line expected below shows that the
  // message isn't repeated.
  for (int i = 0; i < 2; ++i) {
    auto* lost = place("lost", {0, 0, 0})->addComponent<game::activator>();
    lost->parentN = "holder";
    lost->targetN = "fixtureNoSuchChild";
  }
  // Counted before the activators start, to show that a missing target isn't created in its place.
  const size_t objectsBefore = eng::Scene::active().objectCount();
  frames(1);
  EXPECT_TRUE(target->activeSelf());
  EXPECT_TRUE(named->activeSelf());
  EXPECT_EQ(log.lines().size(), 1u) << "a missing target is logged once";
  EXPECT_TRUE(log.contains("holder/fixtureNoSuchChild"));
  EXPECT_EQ(eng::Scene::active().objectCount(), objectsBefore);
}

TEST_F(FixtureTest, AnAttacherTiesEitherWayAndLogsAMissingTarget) {
  eng::GameObject* host = place("host", {3, 0, 0});
  eng::GameObject* rider = place("rider", {0, 1, 0});
  rider->addComponent<game::attacher>()->tgN = "host";
  eng::GameObject* carrier = place("carrier", {0, 2, 0});
  eng::GameObject* load = place("load", {5, 2, 0});
  auto* carries = carrier->addComponent<game::attacher>();
  // With attToP false the tie runs the other way: the named object is hung under this one.
  carries->attToP = false;
  carries->tgN = "load";
  eng::GameObject* alone = place("alone", {0, 3, 0});
  alone->addComponent<game::attacher>()->tgN = "fixtureNobodyHere";
  eng::log::LogCapture log;
  frames(1);
  EXPECT_EQ(rider->transform().parent(), &host->transform());
  // The host stands at x 3, so to keep its place in the world the rider gets a local x of -3.
  EXPECT_EQ(rider->transform().position(), eng::Vec3(0, 1, 0)) << "it keeps its place";
  EXPECT_EQ(load->transform().parent(), &carrier->transform());
  EXPECT_EQ(load->transform().position(), eng::Vec3(5, 2, 0));
  // Without a target the object stays at the scene root, where it was placed.
  EXPECT_EQ(alone->transform().parent(), nullptr);
  EXPECT_TRUE(log.contains("fixtureNobodyHere"));
}

TEST_F(FixtureTest, ATouchActivatorWakesItsTargetOnTheMarbleAndCanLeaveItBehind) {
  eng::GameObject* group = place("group", {0, 0, 20});
  eng::GameObject* door = eng::Scene::active().createObject("door", &group->transform());
  door->setActive(false);
  // The slider and its switch both have names beginning with "rr_CylinderHdR", the beginning that
  // movesItsTarget accepts.
  eng::GameObject* slider = place("rr_CylinderHdR_wall", {0, 0, 30});
  auto* mover = slider->addComponent<game::AutoMoveAndRotate>();
  mover->setEnabled(false);

  eng::GameObject* doorSwitch = eng::Scene::active().createObject("switch", &group->transform());
  auto* opens = doorSwitch->addComponent<game::activator_new>();
  opens->activeTg = true;
  opens->Tg = door;
  // Together these make the switch vanish once used and move the door out of the group to the
  // stage root.
  opens->selfdel = true;
  opens->tgIndepend = true;
  eng::GameObject* slideSwitch = place("rr_CylinderHdR", {0, 0, 28});
  auto* slides = slideSwitch->addComponent<game::activator_new>();
  slides->activeTg = true;
  slides->Tg = slider;
  // The start code fills in bs during this frame, before the first touch.
  frames(1);
  EXPECT_EQ(opens->bs.get(), &eng::find("basic")->transform()) << "the stage root when unset";

  // The ball's touch comes first, since the marble's touch uses the switch up.
  opens->onTriggerEnter(*body({0, 0, 0}, 1, "ball")->getComponent<eng::Collider>());
  EXPECT_FALSE(door->activeSelf()) << "only the marble wakes it";
  opens->onTriggerEnter(*body({0, 0, 0}, 1, "marble")->getComponent<eng::Collider>());
  EXPECT_TRUE(door->activeSelf());
  EXPECT_EQ(door->transform().parent(), &eng::find("basic")->transform());
  EXPECT_TRUE(doorSwitch->destroyed());

  slides->onTriggerEnter(*body({0, 0, 0}, 1, "marble")->getComponent<eng::Collider>());
  EXPECT_TRUE(mover->enabled());
  // selfdel was not set on this switch, so it remains after the touch.
  EXPECT_FALSE(slideSwitch->destroyed());
}

TEST_F(FixtureTest, ACleanUpPieceWaitsItsDelayInTheTimeScaleItWasMadeIn) {
  // Set before the spawn, because the piece fits its delay to the time scale it finds when it is
  // made.
  eng::Time::setTimeScale(0.5f);
  eng::GameObject* puff = spawn("eft_sparkPuff", {0, 1, 0});
  EXPECT_FLOAT_EQ(puff->getComponent<game::Destroyer_sky>()->awakeDestroyDelay, 0.25f);
  // 0.25 game seconds at half speed: half a real second, 30 frames.
  frames(28);
  EXPECT_FALSE(puff->destroyed());
  // 28 frames stop short of the 30 the delay takes, and these four bring it to 32.
  frames(4);
  EXPECT_EQ(eng::find("eft_sparkPuff(Clone)"), nullptr);
}

TEST_F(FixtureTest, ACleanUpPieceRemovesWhatTouchesItWithItsGroup) {
  eng::GameObject* sweeper = place("sweeper", {0, 0, 0});
  auto* sweep = sweeper->addComponent<game::Destroyer_sky>();
  sweep->colname = "debris";
  // The grouped piece has "set_rocks" between it and the stage root, while the loose one hangs
  // straight under the root.
  eng::GameObject* group = eng::Scene::active().createObject("set_rocks", &eng::find("basic")->transform());
  eng::GameObject* grouped = eng::Scene::active().createObject("debris", &group->transform());
  eng::GameObject* loose = eng::Scene::active().createObject("debris", &eng::find("basic")->transform());
  eng::GameObject* other = eng::Scene::active().createObject("pebble", &group->transform());
  sweep->onTriggerEnter(*grouped->addComponent<eng::BoxCollider>());
  sweep->onTriggerEnter(*loose->addComponent<eng::BoxCollider>());
  sweep->onTriggerEnter(*other->addComponent<eng::BoxCollider>());
  EXPECT_TRUE(group->destroyed()) << "a piece of a group takes its group";
  EXPECT_TRUE(loose->destroyed()) << "one straight under the stage root goes alone";
  // The loose piece's parent is the stage root itself, so removing the parent there would take the
  // whole stage away.
  EXPECT_FALSE(eng::find("basic")->destroyed());
  frames(1);
  EXPECT_NE(eng::find("basic"), nullptr);
}

TEST_F(FixtureTest, ALampPaintsOnlyItsOwnMaterial) {
  eng::GameObject* ring = spawn("bumpTorus", {0, 0.5f, 0});
  eng::GameObject* other = spawn("bumpTorus", {4, 0.5f, 0});
  frames(1);
  auto* lamp = ring->child("lamp")->getComponent<game::changeMaterialCol>();
  lamp->basicsColor = eng::Color(0, 1, 0, 1);
  // The lamp takes over a changed basicsColor on a frame, not at the moment it is written.
  frames(1);
  EXPECT_EQ(ring->child("lamp")->getComponent<eng::MeshRenderer>()->material()->color(), eng::Color(0, 1, 0, 1));
  EXPECT_NE(other->child("lamp")->getComponent<eng::MeshRenderer>()->material()->color(), eng::Color(0, 1, 0, 1));
  const eng::GameObject* authored = eng::Templates::find("bumpTorus")->child("lamp");
  // The template is the source of later copies, so its shared material has to keep its authored
  // colour.
  EXPECT_NE(authored->getComponent<eng::MeshRenderer>()->sharedMaterial()->color(), eng::Color(0, 1, 0, 1));
}

TEST_F(FixtureTest, SparksThatStrikeAWallRecordWhereTheyStruck) {
  // The sparks need something to strike, so this test has its own physics world, alive until the
  // test ends.
  eng::PhysicsWorld world;
  eng::GameObject* wall = place("wall", {0, 2, 4});
  wall->transform().setLocalScale({6, 6, 0.2f});
  wall->addComponent<eng::BoxCollider>();
  eng::GameObject* fountain = spawn("sparkFountain", {0, 2, 0});
  fountain->transform().setRotation(eng::Quat(1, 0, 0, 0));
  auto* system = fountain->getComponent<eng::ParticleSystem>();
  // With no gravity the sparks fly straight and don't drop below the wall on the way.
  system->gravityModifier = 0;
  frames(90);
  auto* hits = fountain->getComponent<game::CollidingParticles>();
  ASSERT_GE(hits->collisionEvents.size(), 16u);
  int onTheWall = 0;
  // The length of the list doesn't say where the sparks struck, so the loop looks for entries on
  // the near face. The wall is centred at z 4 and 0.2 thick, which puts that face at 3.9, with its
  // normal pointing back along z.
  for (const game::ParticleCollisionEvent& e : hits->collisionEvents)
    if (std::abs(e.intersection.z - 3.9f) < 1e-3f && glm::length(e.normal - eng::Vec3(0, 0, -1)) < 1e-3f) ++onTheWall;
  EXPECT_GE(onTheWall, 1) << "strikes land on the wall's near face";
}


TEST_F(FixtureTest, ASnowyStageLetsTheSnowFallUnlessTheShopIsOpen) {
  eng::GameObject* fall = eng::find("weather")->child("ETF_Snowfall");
  fall->setActive(false);
  // An object with this name in the scene is what counts as the open shop.
  eng::GameObject* shop = place("iap", {0, 0, 0});
  spawn("snowFall", {0, 0, 0});
  frames(1);
  EXPECT_FALSE(fall->activeSelf()) << "the open shop keeps it dry";
  eng::destroy(shop);
  frames(1);
  // A second piece is spawned because the first made its choice at its own start, while the shop
  // was open.
  spawn("snowFall", {0, 0, 0});
  frames(1);
  EXPECT_TRUE(fall->activeSelf());
  EXPECT_TRUE(fall->getComponent<eng::ParticleSystem>()->isPlaying());
}

TEST_F(FixtureTest, TheBackdropSinksFarBelowAndStretchesWithinItsRanges) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    eng::Random::global().reseed(seed);
    // Spawned at (3, 3, 3) on purpose, so the expected position shows that x and z are replaced as
    // well as the height.
    eng::GameObject* plane = spawn("planeBg", {3, 3, 3});
    frames(1);
    EXPECT_EQ(plane->transform().position(), eng::Vec3(0, -34.08757f, 0)) << seed;
    const eng::Vec3 s = plane->transform().localScale();
    EXPECT_GE(s.x, 1.0f) << seed;
    EXPECT_LE(s.x, 2.5f) << seed;
    EXPECT_GE(s.y, 0.5f) << seed;
    EXPECT_LE(s.y, 2.5f) << seed;
    EXPECT_GE(s.z, 1.0f) << seed;
    EXPECT_LE(s.z, 2.5f) << seed;
    // A single draw used for both axes would stay inside the ranges; this comparison is what would
    // catch it.
    EXPECT_NE(s.x, s.z) << seed << ": each axis draws its own stretch";
    eng::destroy(plane);
  }
}

// The portal hangs under the exit pad, its parent being the place it leads to. After the first
// frame it should be at rest.
class PortalTest : public FixtureTest {
protected:
  eng::GameObject* exitPad = nullptr;
  eng::GameObject* gate = nullptr;

  void SetUp() override {
    FixtureTest::SetUp();
    exitPad = spawn("portalExit", {6, 0, 6});
    gate = eng::instantiate(*eng::Templates::find("portal"), {0, 0, 0}, eng::Quat(1, 0, 0, 0), &exitPad->transform());
    frames(1);
  }
  game::portal& gateway() const { return *gate->getComponent<game::portal>(); }
  // Rest covers the glow, the core's collider, both animators and the glow's particle size, so a
  // ride has to put back each of them.
  void expectAtRest(const std::string& when) const {
    EXPECT_FALSE(gate->child("glowEft_portal")->activeSelf()) << when;
    EXPECT_FALSE(gate->child("portalcore")->getComponent<eng::MeshCollider>()->enabled()) << when;
    EXPECT_FALSE(gate->getComponent<eng::Animator>()->enabled()) << when;
    EXPECT_FALSE(gate->child("portalcore")->getComponent<eng::Animator>()->enabled()) << when;
    EXPECT_FLOAT_EQ(gate->child("glowEft_portal")->getComponent<eng::ParticleSystem>()->startSize, 0.3f) << when;
  }
};

TEST_F(PortalTest, OnlyAMarbleTaggedMarbleIsTaken) {
  // The wrong tag goes first, while the portal is at rest, so any change would have to come from
  // this touch.
  gateway().onTriggerEnter(*body({0, 0.5f, 0}, 1, "ball")->getComponent<eng::Collider>());
  EXPECT_FALSE(gateway().isRoutineRunning("port"));
  expectAtRest("after a shot marble of another mode");
  gateway().onTriggerEnter(*body({0, 0.5f, 0}, 1, "marble")->getComponent<eng::Collider>());
  EXPECT_TRUE(gateway().isRoutineRunning("port"));
  EXPECT_TRUE(gate->child("glowEft_portal")->activeSelf());
}

// A portal straight under the scene root has nowhere to lead: it says so once and keeps the marble out of it.
TEST_F(PortalTest, APortalWithoutAParentOnlyLogs) {
  // Keeps its place in the world and loses its parent, and with it the exit.
  gate->transform().setParent(nullptr, true);
  gate->setName("fixtureLonePortal");
  eng::GameObject* ball = body({0, 0.5f, 0}, 1, "marble");
  // A known speed, so the test can tell that the portal left the marble's movement alone.
  ball->getComponent<eng::Rigidbody>()->setVelocity({0, 0, 3});
  eng::log::LogCapture log;
  gateway().onTriggerEnter(*ball->getComponent<eng::Collider>());
  gateway().onTriggerEnter(*ball->getComponent<eng::Collider>());
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_TRUE(log.contains("fixtureLonePortal"));
  EXPECT_FALSE(gateway().isRoutineRunning("port"));
  EXPECT_EQ(ball->getComponent<eng::Rigidbody>()->velocity(), eng::Vec3(0, 0, 3));
  expectAtRest("without a parent");
}

// Wherever in the ride the marble breaks, the portal goes back to rest and touches nothing freed.
TEST_F(PortalTest, AMarbleLostInsideLeavesThePortalAtRest) {
  // The marble is lost at moments from 10 frames, a sixth of a second, to 180, three seconds. The
  // same portal serves all the passes, so anything left over from one would carry into the next.
  for (int lostAfterFrames : {10, 33, 40, 120, 180}) {
    eng::GameObject* ball = body({0, 0.5f, -1}, 1, "marble");
    gateway().onTriggerEnter(*ball->getComponent<eng::Collider>());
    frames(lostAfterFrames);
    eng::destroy(ball);
    // Four more seconds let the routine notice the loss and finish before the portal is checked.
    frames(240);
    const std::string when = "lost after " + std::to_string(lostAfterFrames) + " frames";
    EXPECT_FALSE(gateway().isRoutineRunning("port")) << when;
    expectAtRest(when);
  }
}

}  // namespace
}  // namespace hazardtest
