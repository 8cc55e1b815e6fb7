/*
 * Tests the player's car in the shipped scene together with what drives it or follows it: the
 * touch pad, the car's own mover, the title animation and the speed lines. The pad holds a
 * reference to the current car and to its wheels, and the tests set the pad's speeds directly,
 * then run frames and look at the result. Kel_mover is also tested alone on plain objects, for its
 * axes, its time scale and its optional target.
 */
#include "HazardFixture.h"
#include "engine/anim/Animator.h"
#include "src/marble/camTouchCon.h"
#include "src/objects/Kel_mover.h"
#include "src/objects/Rr_Car.h"
#include "src/objects/speedLine.h"

namespace hazardtest {
namespace {

using game::camTouchCon;
using game::Kel_mover;

class RunCarTest : public HazardTest {
protected:
  // Both helpers look the object up by name on every call, so they depend on the names used in the
  // scene.
  static camTouchCon* pad() { return eng::find("camTouchCon")->getComponent<camTouchCon>(); }
  static eng::GameObject* car() { return eng::find("rr_Car"); }
};

TEST_F(RunCarTest, ShippedCarRegistersWithThePadAndIsDriven) {
  ASSERT_NE(car(), nullptr);
  EXPECT_EQ(pad()->playerTg.get(), car());
  pad()->rotaCon_Mode = true;
  pad()->rrCarSpd = 6;
  const float z0 = car()->transform().position().z;
  frames(60);
  // Base speed 6 drives at 9 units per second.
  EXPECT_NEAR(car()->transform().position().z - z0, 9.0f, 0.3f);
}

TEST_F(RunCarTest, ACarBuiltLaterTakesOverThePad) {
  // The new car has the scene's car still beside it. One frame is enough for it to register, and
  // the latest to do so wins.
  eng::GameObject* second = spawn("rr_Car", {0, 6, 50});
  ASSERT_NE(second, nullptr);
  frames(1);
  EXPECT_EQ(pad()->playerTg.get(), second);
}

// The trail is kept if either the pad has a speed or the car's own mover is on; only a car with
// neither loses it.
struct TrailCase {
  const char* what;
  float carSpeed;
  bool moverOn;
  bool trailKept;
};

class TitleAnimationEnd : public RunCarTest, public ::testing::WithParamInterface<TrailCase> {};

TEST_P(TitleAnimationEnd, StopsTheAnimatorAndPutsOutTheTrailOfAParkedCar) {
  const TrailCase c = GetParam();
  eng::GameObject* trail = car()->child("rider/trail");
  ASSERT_NE(trail, nullptr);
  // Lit by hand, so that a trail found dark at the end was put out by stopAni and not dark from
  // the start.
  trail->setActive(true);
  auto* anim = car()->getComponent<eng::Animator>();
  anim->setEnabled(true);
  pad()->rrCarSpd = c.carSpeed;
  car()->getComponent<Kel_mover>()->setEnabled(c.moverOn);
  car()->getComponent<game::Rr_Car>()->stopAni();
  EXPECT_FALSE(anim->enabled());
  // The pause is in real seconds: a frozen game still puts the trail out.
  eng::Time::setTimeScale(0);
  // 55 frames are about 0.92 seconds and the 10 after them make 1.08, so the two checks sit on
  // either side of the one second pause.
  frames(55);
  EXPECT_TRUE(trail->activeSelf()) << "not before the second is up";
  frames(10);
  EXPECT_EQ(trail->activeSelf(), c.trailKept) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, TitleAnimationEnd,
                         ::testing::Values(TrailCase{"parked", 0, false, false},
                                           TrailCase{"driven by the pad", 6, false, true},
                                           TrailCase{"riding its own mover", 0, true, true}));

TEST_F(RunCarTest, TitleAnimationPlaysOutAndCallsStopAni) {
  auto* anim = car()->getComponent<eng::Animator>();
  ASSERT_NE(anim, nullptr);
  anim->setEnabled(true);
  EXPECT_EQ(anim->currentStateName(), "title");
  // Nothing here calls stopAni directly; the animation has two seconds to reach its end and get
  // the animator switched off.
  frames(120);
  EXPECT_FALSE(anim->enabled());
}

TEST_F(RunCarTest, PadSpeedDrivesTheWheelAnimator) {
  eng::GameObject* wheels = car()->child("wheels");
  ASSERT_NE(wheels, nullptr);
  EXPECT_EQ(pad()->aniDmovTg.get(), wheels);
  pad()->imsVelo = 3;
  frames(1);
  EXPECT_FLOAT_EQ(wheels->getComponent<eng::Animator>()->getFloat("aniSpdBySpd"), 3.0f);
}

TEST_F(RunCarTest, CarsOwnMoverDrivesOnlyOnceEnabled) {
  auto* mover = car()->getComponent<Kel_mover>();
  ASSERT_NE(mover, nullptr);
  EXPECT_FALSE(mover->enabled());
  const float z0 = car()->transform().position().z;
  frames(30);
  EXPECT_EQ(car()->transform().position().z, z0);
  mover->setEnabled(true);
  // One frame for the mover to get going and 60 of travel, which makes the distance equal to
  // direction.z.
  frames(61);
  EXPECT_NEAR(car()->transform().position().z - z0, mover->direction.z, 0.6f);
}

struct KelMoverCase {
  const char* what;
  eng::Vec3 euler;
  eng::Vec3 direction;
  float timeScale;
  eng::Vec3 wantPerSecond;
};

class KelMoverRates : public HazardTest, public ::testing::WithParamInterface<KelMoverCase> {};

TEST_P(KelMoverRates, MovesInTheObjectsOwnAxesInGameTime) {
  const KelMoverCase c = GetParam();
  eng::Time::setTimeScale(c.timeScale);
  eng::GameObject* obj = place("mover", {1, 2, 3}, c.euler);
  auto* m = obj->addComponent<Kel_mover>();
  m->direction = c.direction;
  // Lets the mover start before the position is taken, so that the 60 frames measured are all
  // frames of movement.
  frames(1);
  const eng::Vec3 p0 = obj->transform().position();
  frames(60);
  const eng::Vec3 moved = obj->transform().position() - p0;
  EXPECT_NEAR(moved.x, c.wantPerSecond.x, 1e-3f) << c.what;
  EXPECT_NEAR(moved.y, c.wantPerSecond.y, 1e-3f) << c.what;
  EXPECT_NEAR(moved.z, c.wantPerSecond.z, 1e-3f) << c.what;
}

// A yaw of 90 degrees carries the object's z onto world x, and a roll of 90 carries its x onto
// world y. At a time scale of 1.5, 2 units per second become 3.
INSTANTIATE_TEST_SUITE_P(Cases, KelMoverRates,
                         ::testing::Values(KelMoverCase{"unturned", {0, 0, 0}, {0, 0, 2}, 1, {0, 0, 2}},
                                           KelMoverCase{"turned right", {0, 90, 0}, {0, 0, 2}, 1, {2, 0, 0}},
                                           KelMoverCase{"rolled", {0, 0, 90}, {1, 0, 0}, 1, {0, 1, 0}},
                                           KelMoverCase{"scaled time", {0, 0, 0}, {0, 0, 2}, 1.5f, {0, 0, 3}},
                                           KelMoverCase{"frozen", {0, 0, 0}, {0, 0, 2}, 0, {0, 0, 0}}));

TEST_F(RunCarTest, KelMoverMovesItsTargetAndStopsWhenTheTargetIsGone) {
  eng::GameObject* holder = place("holder", {0, 0, 0});
  eng::GameObject* target = place("target", {5, 0, 0}, {0, 90, 0});
  auto* m = holder->addComponent<Kel_mover>();
  m->direction = {0, 0, 1};
  m->tg = target;
  frames(61);
  // The target's yaw of 90 turns the forward direction into world x: from 5, one second at 1 unit
  // per second ends at 6. The slack covers about three frames.
  EXPECT_NEAR(target->transform().position().x, 6.0f, 0.05f);
  EXPECT_EQ(holder->transform().position(), eng::Vec3(0, 0, 0));
  // A mover that was never given a target moves its own object. Losing the target must not fall
  // back to that, so the holder has to stay where it is.
  eng::destroy(target);
  frames(5);
  EXPECT_EQ(holder->transform().position(), eng::Vec3(0, 0, 0));
}

TEST_F(RunCarTest, SpeedLinesRideTheTubeAxisLevelWithTheCar) {
  eng::GameObject* lines = spawn("VFX_kel_speedLine", {3, 4, 10});
  ASSERT_NE(lines, nullptr);
  ASSERT_NE(lines->getComponent<game::speedLine>(), nullptr);
  frames(1);
  EXPECT_EQ(lines->getComponent<game::speedLine>()->rrCar.get(), car());
  // Moved off the axis on purpose: the lines should take only z from the car and keep x and y at
  // zero.
  car()->transform().setPosition({2, 6, 37});
  frames(1);
  EXPECT_EQ(lines->transform().position(), eng::Vec3(0, 0, 37));
  pad()->rotaCon_Mode = true;
  pad()->rrCarSpd = 6;
  frames(30);
  // At 9 units per second a single frame is 0.15 units, so this match fails if the lines follow
  // the car's position from the frame before.
  EXPECT_FLOAT_EQ(lines->transform().position().z, car()->transform().position().z);
  EXPECT_GT(lines->transform().position().z, 37.0f);
}

}  // namespace
}  // namespace hazardtest
