// Bosses, switches and projectiles in a bare live scene: a broken reference
// (missing target, effect template or parent) is said once and changes
// nothing else; switches that wait for each other; a boss or missile
// destroyed while its routines wait leaves none behind; and the bars over
// the bosses with their backings.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "src/boss/boss.h"
#include "src/boss/hpBar.h"
#include "src/boss/set_button.h"
#include "src/boss/weapon.h"
#include "tests/game/GameRuntime.h"

namespace game {
namespace {

// Holds a live scene whose physics world is stepped by hand, with an object named basic as the
// stage root. GoogleTest builds a new fixture for each test, so the log capture starts empty and a
// count of 1 means once in the whole test.
class BossScene : public ::testing::Test {
protected:
  void SetUp() override {
    world = gametest::liveSceneWithHandSteppedWorld(scene);
    basic = scene.createObject("basic");
    // The time scale is shared by the whole program; at 1, the frame counts in these tests stand
    // for plain game time.
    eng::Time::setTimeScale(1);
  }
  void TearDown() override {
    gametest::endLiveScene(scene, world);
  }

  static void frames(int n) { gametest::runFrames(n); }
  // The loader answers null for whatever name it is asked, so this has to run before the step that
  // needs a template.
  static void withoutTemplates() {
    eng::Templates::setLoader([](std::string_view, eng::Scene&) -> eng::GameObject* { return nullptr; });
  }
  int logged(const std::string& fragment) const {
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
  }

  // A switch under `parent` (or at the root) that a "ball" presses and that resets itself soon.
  set_button* floorSwitch(const char* name, eng::GameObject* parent, const char* target) {
    eng::GameObject* obj = scene.createObject(name, parent ? &parent->transform() : nullptr);
    auto* sw = obj->addComponent<set_button>();
    sw->tg = target;
    sw->btPlayer = "ball";
    sw->reReady = true;
    // Short enough that ten frames are past the reset; the half-second wait tested further down
    // ends between 27 and 33 frames.
    sw->reReadyT = 0.05f;
    return sw;
  }
  // The box is kinematic, so gravity leaves it hanging at a height of 3 until a switch clears that
  // flag. Dropping a target is therefore checked through isKinematic, without waiting for a fall.
  eng::GameObject* hangingBox(const char* name, eng::GameObject* parent) {
    eng::GameObject* box = scene.createObject(name, {0, 3, 0}, {1, 0, 0, 0}, &parent->transform());
    box->addComponent<eng::BoxCollider>();
    box->addComponent<eng::Rigidbody>()->setIsKinematic(true);
    return box;
  }
  // Each call makes a new object. It needs no collider, because the tests hand it straight to
  // onColTriAll instead of waiting for physics to report a contact.
  eng::GameObject* presser(const char* tag = "ball") {
    eng::GameObject* obj = scene.createObject("presser");
    obj->setTag(tag);
    return obj;
  }

  eng::Scene scene{"game"};
  std::unique_ptr<eng::PhysicsWorld> world;
  eng::GameObject* basic = nullptr;
  eng::log::LogCapture log;
};

TEST_F(BossScene, ASwitchWhoseTargetIsMissingSaysSoOnceAndDropsNothing) {
  eng::GameObject* group = scene.createObject("set_sw");
  set_button* sw = floorSwitch("floorSwitch", group, "dropBox");
  eng::GameObject* other = hangingBox("otherBox", group);
  frames(1);
  // The switch goes down and comes back up even though it finds no target. The second round shows
  // that the message is not repeated on a later press.
  for (int press = 0; press < 2; ++press) {
    sw->onColTriAll(presser());
    EXPECT_TRUE(sw->pushed);
    EXPECT_FALSE(sw->Tg);
    frames(10);  // past the reset
    EXPECT_FALSE(sw->pushed);
  }
  EXPECT_EQ(logged("its target 'dropBox'"), 1);
  // The other box hangs under the same parent, so a lookup that fell back to some other child
  // would have dropped it.
  EXPECT_TRUE(other->getComponent<eng::Rigidbody>()->isKinematic());
  EXPECT_TRUE(sw->iskineToFalse);
}

TEST_F(BossScene, ASwitchWithoutAParentSaysSoOnce) {
  set_button* sw = floorSwitch("floorSwitch", nullptr, "dropBox");
  frames(1);
  sw->onColTriAll(presser());
  // Lets the first press reset, so that the second one is a fresh press that meets the missing
  // parent again.
  frames(10);
  sw->onColTriAll(presser());
  EXPECT_EQ(logged("has no parent"), 1);
  EXPECT_FALSE(sw->Tg);
}

TEST_F(BossScene, ASwitchDropsItsTargetButCannotRebuildItWithoutItsTemplate) {
  withoutTemplates();
  eng::GameObject* group = scene.createObject("set_sw");
  set_button* sw = floorSwitch("floorSwitch", group, "dropBox");
  sw->reSpownTg = true;
  eng::GameObject* box = hangingBox("dropBox", group);
  frames(1);
  sw->onColTriAll(presser());
  EXPECT_EQ(sw->Tg.get(), box);
  EXPECT_FALSE(box->getComponent<eng::Rigidbody>()->isKinematic());
  // The box has to be gone before the reset, so that the switch must rebuild it and runs into the
  // missing template.
  eng::destroy(box);
  frames(10);
  EXPECT_FALSE(sw->pushed);
  // One child is left, the switch itself: the old box is destroyed and no half-made replacement
  // hangs beside it.
  EXPECT_EQ(group->transform().childCount(), 1);
  // The failed rebuild must not jam the switch, so it is pressed and reset once more, still with
  // one message in the log.
  sw->onColTriAll(presser());
  frames(10);
  EXPECT_EQ(logged("no template 'dropBox'"), 1);
}

TEST_F(BossScene, OnlyTheWantedTagPressesASwitch) {
  eng::GameObject* group = scene.createObject("set_sw");
  set_button* sw = floorSwitch("floorSwitch", group, "dropBox");
  eng::GameObject* box = hangingBox("dropBox", group);
  frames(1);
  sw->onColTriAll(presser("marble"));
  EXPECT_FALSE(sw->pushed);
  EXPECT_TRUE(box->getComponent<eng::Rigidbody>()->isKinematic());
  sw->btPlayer.clear();  // no tag named: anything presses it
  sw->onColTriAll(presser("Untagged"));
  EXPECT_TRUE(sw->pushed);
}

TEST_F(BossScene, SwitchesThatWaitForTheLastResetTogether) {
  eng::GameObject* group = scene.createObject("set_sw");
  set_button* first = floorSwitch("first", group, "boxA");
  set_button* second = floorSwitch("second", group, "boxB");
  for (set_button* sw : {first, second}) {
    // These two flags change the rule from resetting alone after a delay to resetting with the
    // group once its last switch is down.
    sw->reReady = false;
    sw->reReadyLast = true;
    sw->reReadyT = 0.5f;
  }
  hangingBox("boxA", group);
  hangingBox("boxB", group);
  frames(1);
  first->onColTriAll(presser());
  // Sixty frames are about twice the 0.5 s wait, so a switch running on its own timer would be up
  // again by now.
  frames(60);
  EXPECT_TRUE(first->pushed) << "no switch resets before the last is down";
  second->onColTriAll(presser());
  // The wait runs from the second press: after 27 frames both are still down, and six more carry
  // them past 0.5 s. The first switch, pressed long before, must come up in the same window as the
  // second.
  frames(27);
  EXPECT_TRUE(first->pushed);
  EXPECT_TRUE(second->pushed);
  frames(6);
  EXPECT_FALSE(first->pushed);
  EXPECT_FALSE(second->pushed);
  EXPECT_TRUE(first->iskineToFalse);
  EXPECT_TRUE(second->iskineToFalse);
}

TEST_F(BossScene, AProjectileWithoutItsEffectOrStageRootStaysWholeAndSaysSoOnce) {
  struct Case {
    const char* name;
    bool templates;
    bool stageRoot;
    const char* said;
  };
  // Each row takes away one thing the hit needs: the first the effect template, the second the
  // stage root.
  const Case cases[] = {
      {"boxSteelRb_clackable", false, true, "effect template 'particleExplosion_boxSteelRb_piece'"},
      {"buildUp_Ice_Ball(Clone)", true, false, "'basic' is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.templates) withoutTemplates();
    // Renaming the root hides it from a lookup by name without destroying it, so it can get its
    // name back at the end of the round.
    if (!c.stageRoot) basic->setName("elsewhere");
    eng::GameObject* obj = scene.createObject(c.name);
    obj->addComponent<weapon>();
    frames(1);
    // The second contact fails in the same way as the first, and it must neither destroy the
    // projectile nor log again.
    obj->getComponent<weapon>()->onCollisionEnter(eng::Collision{});
    obj->getComponent<weapon>()->onCollisionEnter(eng::Collision{});
    frames(1);
    EXPECT_FALSE(obj->destroyed());
    EXPECT_EQ(logged(c.said), 1);
    eng::destroy(obj);
    basic->setName("basic");
    frames(1);
  }
}

TEST_F(BossScene, TheForestRockIsDangerousUntilAFrameAfterItsFirstContact) {
  eng::GameObject* rock = scene.createObject("buildUp_Forest_Rock_Type_C(Clone)");
  rock->addComponent<weapon>()->guidedMissile = true;  // the rock never homes
  frames(1);
  EXPECT_EQ(rock->tag(), "enemy");
  // An empty scheduler shows that no homing routine was started, although guidedMissile is set on
  // the rock.
  EXPECT_EQ(eng::RoutineScheduler::instance().count(), 0u);
  rock->getComponent<weapon>()->onCollisionEnter(eng::Collision{});
  // The tag outlives the contact by a frame, so anything that reads it while handling the same
  // contact still sees an enemy.
  EXPECT_EQ(rock->tag(), "enemy");
  frames(1);
  EXPECT_EQ(rock->tag(), "Untagged");
}

TEST_F(BossScene, ABossOrMissileDestroyedWhileItsRoutinesWaitLeavesNoneBehind) {
  scene.createObject("ballTg", {0, 0, -6}, {1, 0, 0, 0});
  eng::GameObject* walker = scene.instantiate(*eng::Templates::find("robot"), {0, 0, 3}, {1, 0, 0, 0}, &basic->transform());
  eng::GameObject* missile =
      scene.instantiate(*eng::Templates::find("buildUp_omegaMissile"), {4, 1, 0}, {1, 0, 0, 0}, &basic->transform());
  frames(2);
  auto* b = walker->getComponent<boss>();
  b->hited(1);  // a turn and its one-second wait
  frames(90);   // the missile re-aims, the boss turns and walks on
  b->hited(100);  // the defeat sequence, waiting on its coins
  frames(2);
  // Without routines waiting at this point, the count of zero after the destruction would show
  // nothing.
  ASSERT_GT(eng::RoutineScheduler::instance().count(), 0u);
  eng::destroy(walker);
  eng::destroy(missile);
  frames(1);
  EXPECT_EQ(eng::RoutineScheduler::instance().count(), 0u);
  // Long enough for a forgotten wait to run out and wake on a destroyed object, or for the defeat
  // sequence to carry on without its boss.
  frames(600);
  EXPECT_FALSE(eng::find("robot(Clone)"));
}

TEST_F(BossScene, AHitWhileTheBossRightsItselfLeavesItsWeightAndFreedom) {
  eng::GameObject* walker = scene.instantiate(*eng::Templates::find("boss_basic"), {0, 0, 3}, {1, 0, 0, 0}, &basic->transform());
  frames(2);
  auto* b = walker->getComponent<boss>();
  auto* rb = walker->getComponent<eng::Rigidbody>();
  // Read before the fall, because righting lowers the mass to a hundredth for a time.
  const float mass = rb->mass();
  // Sixty degrees is well past the tilt of about 35 at which bosspose counts a body as knocked
  // over.
  walker->transform().setRotation(eng::quatFromEuler({0, 0, 60}));
  frames(1);
  ASSERT_TRUE(b->down);
  frames(70);  // past the one-second wait: lightened, pinned, righting
  ASSERT_NEAR(rb->mass(), mass * 0.01f, 1e-6);
  ASSERT_TRUE(b->down);
  // The hit lands while the mass is still lowered. Code that took the current mass as the one to
  // restore would leave the boss at a hundredth of its weight, and code that dropped the righting
  // would leave it pinned and down.
  b->hited(1);
  frames(240);
  EXPECT_FALSE(b->down);
  EXPECT_NEAR(rb->mass(), mass, 1e-4);
  EXPECT_EQ(rb->constraints(), eng::RigidbodyConstraints::None);
  EXPECT_TRUE(b->workok);
}

TEST_F(BossScene, TheBarTurnsWithTheCameraAndKeepsItsHeightAsItShrinks) {
  // The camera's yaw of 20 differs from the boss's 130, so a bar that merely kept its parent's
  // rotation would fail the comparison.
  eng::GameObject* cam = scene.createObject("MainCamera", {0, 10, -13}, eng::quatFromEuler({38, 20, 0}));
  cam->setTag("MainCamera");
  eng::GameObject* walker = scene.instantiate(*eng::Templates::find("robot"), {0, 0, 3}, eng::quatFromEuler({0, 130, 0}),
                                              &basic->transform());
  frames(2);
  eng::GameObject* bar = walker->child("hpb");
  ASSERT_NE(bar, nullptr);
  // Taken before the hit, while the bar has its full width; the later width is measured against
  // it.
  const eng::Vec3 authored = bar->transform().localScale();
  EXPECT_LT(eng::angleBetween(bar->transform().rotation(), cam->transform().rotation()), 0.01f);
  walker->getComponent<boss>()->hited(2);
  cam->transform().setRotation(eng::quatFromEuler({30, -15, 0}));
  frames(1);
  EXPECT_LT(eng::angleBetween(bar->transform().rotation(), cam->transform().rotation()), 0.01f);
  const auto* hp = bar->getComponent<hpBar>();
  // The share of hit points left scales the authored width. Local scale is compared, so a change
  // in the boss's own size does not enter into it.
  EXPECT_FLOAT_EQ(bar->transform().localScale().x, authored.x * static_cast<float>(hp->acthp) / static_cast<float>(hp->orhp));
  EXPECT_EQ(bar->transform().localScale().y, authored.y);
}

TEST_F(BossScene, EveryBossBarHasADarkBackingAtFullWidthJustBehindIt) {
  eng::GameObject* cam = scene.createObject("MainCamera", {0, 10, -13}, eng::quatFromEuler({38, 20, 0}));
  cam->setTag("MainCamera");
  for (const char* name : {"boss_basic", "robot", "buildUp_Forest_boss", "buildUp_Ice_Boss", "buildUp_Magma_Boss",
                           "buildUp_ancient_boss", "omega_fortress"}) {
    SCOPED_TRACE(name);
    eng::GameObject* fighter = scene.instantiate(*eng::Templates::find(name), {0, 0, 3}, eng::quatFromEuler({0, 130, 0}),
                                                 &basic->transform());
    frames(2);
    const auto bars = fighter->getComponentsInChildren<hpBar>(true);
    ASSERT_EQ(bars.size(), 1u);
    hpBar* bar = bars.front();
    // The backing is a sibling of the bar, not its child, so the bar's shrinking scale is not
    // passed on to it.
    eng::GameObject* back = bar->transform().parent()->gameObject().child("hpbBack");
    ASSERT_NE(back, nullptr);
    const eng::Vec3 fullBar = bar->transform().lossyScale();
    const eng::Vec3 backSize = back->transform().lossyScale();
    EXPECT_GT(backSize.x, fullBar.x);
    EXPECT_GT(backSize.y, fullBar.y);
    // Set on the bar directly instead of hitting the boss, so the bar empties without going
    // through the boss's own hit handling.
    bar->acthp = 0;
    bar->hpCheck();
    cam->transform().setRotation(eng::quatFromEuler({30, -15, 0}));
    frames(1);
    EXPECT_EQ(bar->transform().localScale().x, 0) << "the bar is empty";
    EXPECT_EQ(back->transform().lossyScale(), backSize) << "its backing is not";
    EXPECT_LT(eng::angleBetween(back->transform().rotation(), cam->transform().rotation()), 0.01f);
    // Local +z of the camera points away from the viewer, so the backing sits kBackingGap beyond
    // the bar and frames it without covering it. The offset has to follow the new camera rotation
    // as well.
    const eng::Vec3 behind = cam->transform().rotation() * eng::Vec3{0, 0, hpBar::kBackingGap};
    EXPECT_LT(glm::distance(back->transform().position(), bar->transform().position() + behind), 1e-4f);
    // The next fighter is placed on the same spot, so this one is removed and given a frame to go
    // first.
    eng::destroy(fighter);
    frames(1);
  }
}

}  // namespace
}  // namespace game
