/*
 * Measures the obstacle movers by running real frames of the game scene and comparing positions
 * and rotations before and after. The parameterised test first waits for the mover to set off,
 * then takes one second of motion, so its start delay never enters the measured rate. The clock
 * tests cover what surrounds that motion: time scale, freezing, hiding at the start and
 * reactivation. Those change the global time scale, which the fixture puts back to 1 before each
 * test.
 */
#include <glm/gtc/quaternion.hpp>

#include "HazardFixture.h"
#include "src/objects/AutoMoveAndRotate.h"
#include "src/objects/AutoMoveAndRotateUpdt.h"

namespace hazardtest {
namespace {

using game::AutoMoveAndRotate;
using game::AutoMoveAndRotateUpdt;
using game::Vector3andSpace;
using eng::Space;

// Size at which the size-based speeds are unchanged. Speed goes with the inverse of size, so half
// of this doubles it.
constexpr float kRefSize = 8.7777f;

// One row of the rate table. The rows fill the fields by position, so a new field must go in at
// the same place in every row.
struct MoverCase {
  const char* what;
  eng::Vec3 euler;
  eng::Vec3 scale;
  Vector3andSpace move;
  Vector3andSpace spin;
  bool speedBySize = false;
  bool rollSpdBySize = false;
  bool rollSpdBySpeed = false;
  float spd = 2;
  eng::Vec3 wantPerSecond;     // world displacement
  eng::Vec3 wantAxis;          // own axis of the turn
  float wantDegreesPerSecond;  // about that axis
};

// Adds the wait that separates the start delay from the motion being measured.
class MoverRates : public HazardTest, public ::testing::WithParamInterface<MoverCase> {
protected:
  // Runs frames until the obstacle has begun to move; returns how many.
  int untilMoving(const eng::GameObject& obj) {
    const eng::Vec3 p0 = obj.transform().position();
    const eng::Quat q0 = obj.transform().rotation();
    int n = 0;
    // The count includes the frame of the first movement. The limit of 30 keeps a mover that never
    // starts from looping forever; it then fails the upper bound in the test instead.
    while (n < 30 && obj.transform().position() == p0 && obj.transform().rotation() == q0) {
      frames(1);
      ++n;
    }
    return n;
  }
};

TEST_P(MoverRates, TravelAndTurnOverOneSecond) {
  const MoverCase c = GetParam();
  eng::GameObject* obj = place("obstacle", {1, 2, 3}, c.euler);
  obj->transform().setLocalScale(c.scale);
  auto* m = obj->addComponent<AutoMoveAndRotate>();
  m->moveUnitsPerSecond = c.move;
  m->rotateDegreesPerSecond = c.spin;
  m->speedBySize = c.speedBySize;
  m->rollSpdBySize = c.rollSpdBySize;
  m->rollSpdBySpeed = c.rollSpdBySpeed;
  m->spd = c.spd;

  // A tenth of a second of game time and two frames before it sets off.
  const int waited = untilMoving(*obj);
  // At 60 frames per second a tenth of a second is 6 frames, and the two extra make 8. The range
  // leaves a frame or so for rounding in the summed frame times.
  EXPECT_GE(waited, 6) << c.what;
  EXPECT_LE(waited, 9) << c.what;

  const eng::Vec3 p0 = obj->transform().position();
  const eng::Quat q0 = obj->transform().rotation();
  // The mover is already under way here, so 60 frames give a full second of travel and the
  // difference reads directly as units per second.
  frames(60);
  const eng::Vec3 moved = obj->transform().position() - p0;
  EXPECT_NEAR(moved.x, c.wantPerSecond.x, 1e-3f) << c.what;
  EXPECT_NEAR(moved.y, c.wantPerSecond.y, 1e-3f) << c.what;
  EXPECT_NEAR(moved.z, c.wantPerSecond.z, 1e-3f) << c.what;

  // Multiplying by the inverse of the starting rotation on the left gives the turn in the object's
  // own axes, which is how wantAxis is written.
  const eng::Quat turn = glm::inverse(q0) * obj->transform().rotation();
  EXPECT_NEAR(glm::degrees(glm::angle(turn)), c.wantDegreesPerSecond, 0.05f) << c.what;
  // A zero turn has no meaningful axis, so the axis given in those rows is only a filler.
  if (c.wantDegreesPerSecond > 0) {
    const eng::Vec3 axis = glm::axis(turn);
    EXPECT_NEAR(glm::dot(axis, c.wantAxis), 1.0f, 1e-4f) << c.what << ": turned about the wrong axis";
  }
}

const Vector3andSpace kStill{};
Vector3andSpace self(eng::Vec3 v) { return {v, Space::Self}; }
Vector3andSpace world(eng::Vec3 v) { return {v, Space::World}; }

// Expected rates are the vector times spd times the size or speed factor. At half the width, 10
// degrees times 2 times 2 gives 40. With rollSpdBySpeed the reference is -3 along z: a velocity of
// -6 doubles 20 times 2 to 80, and +3 turns the sign round. An angle is reported as positive, so
// that backward roll shows up as 40 degrees about negative x.
INSTANTIATE_TEST_SUITE_P(
    Settings, MoverRates,
    ::testing::Values(
        MoverCase{"world velocity ignores the object's yaw", {0, 90, 0}, {1, 1, 1}, world({0, 0, -3}), kStill,
                  false, false, false, 2, {0, 0, -6}, {0, 0, 1}, 0},
        MoverCase{"own-axes velocity follows the yaw", {0, 90, 0}, {1, 1, 1}, self({0, 0, 1}), kStill,
                  false, false, false, 2, {2, 0, 0}, {0, 0, 1}, 0},
        MoverCase{"spin about the own z", {0, 0, 0}, {1, 1, 1}, kStill, self({0, 0, 45}),
                  false, false, false, 2, {0, 0, 0}, {0, 0, 1}, 90},
        MoverCase{"spd scales velocity and spin alike", {0, 0, 0}, {1, 1, 1}, world({0, 1, 0}), self({0, 0, 30}),
                  false, false, false, 1, {0, 1, 0}, {0, 0, 1}, 30},
        MoverCase{"speedBySize at the reference height", {0, 0, 0}, {1, kRefSize, 1}, world({0, 0, 1}), kStill,
                  true, false, false, 2, {0, 0, 2}, {0, 0, 1}, 0},
        MoverCase{"speedBySize at half the height", {0, 0, 0}, {1, kRefSize / 2, 1}, world({0, 0, 1}), kStill,
                  true, false, false, 2, {0, 0, 4}, {0, 0, 1}, 0},
        MoverCase{"rollSpdBySize at half the width", {0, 0, 0}, {kRefSize / 2, 1, 1}, kStill, self({0, 10, 0}),
                  false, true, false, 2, {0, 0, 0}, {0, 1, 0}, 40},
        MoverCase{"rollSpdBySpeed at the reference speed keeps x, drops y and z", {0, 0, 0}, {1, 1, 1},
                  world({0, 0, -3}), self({20, 7, 9}), false, false, true, 2, {0, 0, -6}, {1, 0, 0}, 40},
        MoverCase{"rollSpdBySpeed at twice the speed", {0, 0, 0}, {1, 1, 1}, world({0, 0, -6}), self({20, 7, 9}),
                  false, false, true, 2, {0, 0, -12}, {1, 0, 0}, 80},
        MoverCase{"rollSpdBySpeed going the other way rolls backwards", {0, 0, 0}, {1, 1, 1}, world({0, 0, 3}),
                  self({20, 0, 0}), false, false, true, 2, {0, 0, 6}, {-1, 0, 0}, 40}));

class MoverClock : public HazardTest {};

// Movement runs in scaled game time: faster at the controller's 1.5, not at
// all while frozen, unless the mover asks for real time.
TEST_F(MoverClock, ScaledTimeFreezesAndRealTimeRunsOn) {
  struct ClockCase {
    const char* what;
    float timeScale;
    bool ignoreTimescale;
    float wantZPerSecond;
  };
  // The plain mover is expected to double its vector while the Updt one uses it as given, so
  // vectors of 1 and 2 both make 2 units per second, or 3 at a time scale of 1.5.
  const ClockCase cases[] = {{"normal play speed", 1.5f, false, 3},
                             {"frozen", 0, false, 0},
                             {"frozen, real time", 0, true, 2},
                             {"fast, real time", 1.5f, true, 2}};
  for (const ClockCase& c : cases) {
    eng::GameObject* a = place("auto", {0, 0, 0});
    auto* m = a->addComponent<AutoMoveAndRotate>();
    m->moveUnitsPerSecond = world({0, 0, 1});
    m->ignoreTimescale = c.ignoreTimescale;
    eng::GameObject* u = place("updt", {0, 0, 0});
    auto* mu = u->addComponent<AutoMoveAndRotateUpdt>();
    mu->moveUnitsPerSecond = world({0, 0, 2});
    mu->ignoreTimescale = c.ignoreTimescale;

    // The start delay needs running game time, and the previous case may have left the game frozen
    // or fast. Both movers must be moving before the scale under test is applied.
    eng::Time::setTimeScale(1);
    frames(12);  // both under way
    const float az = a->transform().position().z;
    const float uz = u->transform().position().z;
    eng::Time::setTimeScale(c.timeScale);
    frames(60);
    EXPECT_NEAR(a->transform().position().z - az, c.wantZPerSecond, 1e-3f) << c.what;
    EXPECT_NEAR(u->transform().position().z - uz, c.wantZPerSecond, 1e-3f) << c.what;
    eng::destroy(a);
    eng::destroy(u);
  }
}

// A mover that starts while the game is frozen still waits its tenth of a
// second of game time, and then moves once play resumes.
TEST_F(MoverClock, StartWhileFrozenWaitsForPlay) {
  eng::Time::setTimeScale(0);
  eng::GameObject* obj = place("obstacle", {0, 0, 0});
  obj->addComponent<AutoMoveAndRotate>()->moveUnitsPerSecond = world({0, 0, 1});
  // Two real seconds, far beyond the delay, so a delay counted in real time would show as movement
  // here.
  frames(120);
  EXPECT_EQ(obj->transform().position().z, 0);
  eng::Time::setTimeScale(1);
  // About 8 of these frames go on the delay. The other 62 or so at 2 units per second cover
  // roughly 2 units, comfortably over the bound.
  frames(70);
  EXPECT_GT(obj->transform().position().z, 1.5f);
}

TEST_F(MoverClock, DisableAtStartHidesOnceThenMovesFromTheSecondActivation) {
  const eng::GameObject* source = eng::Templates::find("rr_breaker");
  ASSERT_NE(source, nullptr);
  eng::GameObject* holder = place("holder", {0, 0, 0});
  // An inactive parent keeps the new breaker from starting, which leaves time to set disableAtStt
  // before its first activation reads it.
  holder->setActive(false);
  eng::GameObject* obj = eng::instantiate(*source, {0, 0, 0}, eng::Quat(1, 0, 0, 0), &holder->transform());
  auto* m = obj->getComponent<AutoMoveAndRotate>();
  ASSERT_NE(m, nullptr);
  m->disableAtStt = true;

  holder->setActive(true);
  frames(30);
  EXPECT_FALSE(obj->activeSelf());
  // The flag is used up by the first activation. If it stayed set, the breaker would hide itself
  // again on the next one and never move.
  EXPECT_FALSE(m->disableAtStt);
  EXPECT_EQ(obj->transform().position().z, 0);

  obj->setActive(true);
  frames(30);
  EXPECT_TRUE(obj->activeSelf());
  EXPECT_LT(obj->transform().position().z, -1.0f) << "the breaker ploughs down the tube towards the car";
}

// Leaving and re-entering play starts the movement afresh, after its delay.
TEST_F(MoverClock, ReactivationRestartsAfterTheDelay) {
  eng::GameObject* obj = place("obstacle", {0, 0, 0});
  obj->addComponent<AutoMoveAndRotate>()->moveUnitsPerSecond = world({0, 0, 1});
  frames(30);
  // Switched off and on with no frame in between, so the restart has to come from the activation
  // itself and not from an update that saw the object inactive.
  obj->setActive(false);
  obj->setActive(true);
  const float z = obj->transform().position().z;
  // Five frames are short of the 6 that the delay takes; the ten after them bring the total to 15,
  // well past it.
  frames(5);
  EXPECT_EQ(obj->transform().position().z, z);
  frames(10);
  EXPECT_GT(obj->transform().position().z, z);
}

}  // namespace
}  // namespace hazardtest
