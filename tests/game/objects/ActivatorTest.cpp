/*
 * Wakes the shipped gem-box runners and the car chaser and follows their movement. A test spawns a
 * box, runs a few frames so that it starts, then hands a tagged collider straight to the
 * activator's handler and reads the mover, trail and wake volume. A runner moves off at once; the
 * chaser first waits, then looks at the car from time to time, halts ahead of it and later
 * resumes. ChaserTest wakes its box during set-up, so its tests begin inside that wait. Speeds and
 * pauses are random draws, so most checks use ranges.
 */
#include "HazardFixture.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "src/objects/AutoCollTrigActivator.h"
#include "src/objects/AutoMoveAndRotateUpdt.h"

namespace hazardtest {
namespace {

using game::AutoCollTrigActivator;
using game::AutoMoveAndRotateUpdt;

class ActivatorTest : public HazardTest {
protected:
  // A collider on its own object standing in for whatever touches the activator.
  eng::Collider& toucher(const std::string& tag) {
    // Far from the spawned boxes, so it touches nothing by itself and acts just through the
    // handler it is passed to.
    eng::GameObject* obj = place("toucher", {50, 50, 50});
    obj->setTag(tag);
    return *obj->addComponent<eng::BoxCollider>();
  }
  static AutoMoveAndRotateUpdt* moverOf(eng::GameObject* obj) { return obj->getComponent<AutoMoveAndRotateUpdt>(); }
  static AutoCollTrigActivator* activatorOf(eng::GameObject* obj) { return obj->getComponent<AutoCollTrigActivator>(); }
  // Asks for the base type, so the test doesn't depend on the shape of the volume.
  static eng::Collider* wakeVolume(eng::GameObject* obj) { return obj->getComponent<eng::Collider>(); }
};

// Both gem-box runners and the chaser wait dormant: mover off, trail hidden, wake volume on.
TEST_F(ActivatorTest, ShippedActivatorsStartDormant) {
  for (const char* name : {"rr_GemBoxRunner", "rr_GemBoxRunner_r", "rr_carChaserBox"}) {
    eng::GameObject* obj = spawn(name, {0, 3, 100});
    ASSERT_NE(obj, nullptr);
    // Half a second in which nothing may wake or shift the box by itself.
    frames(30);
    ASSERT_NE(activatorOf(obj), nullptr) << name;
    ASSERT_NE(moverOf(obj), nullptr) << name;
    EXPECT_FALSE(moverOf(obj)->enabled()) << name;
    EXPECT_FALSE(obj->child("trail")->activeSelf()) << name;
    ASSERT_NE(wakeVolume(obj), nullptr) << name;
    EXPECT_TRUE(wakeVolume(obj)->enabled() && wakeVolume(obj)->isTrigger()) << name;
    EXPECT_EQ(obj->transform().position(), eng::Vec3(0, 3, 100)) << name;
    EXPECT_FALSE(obj->compareTag("enemy")) << name << ": entering the wake volume must not count as a hit";
  }
  EXPECT_TRUE(eng::find("rr_carChaserBox(Clone)")->child("body")->compareTag("enemy")) << "the chaser's body is the hazard";
}

TEST_F(ActivatorTest, OnlyTheMarbleWakesAndOnlyOnce) {
  eng::GameObject* box = spawn("rr_GemBoxRunner", {0, 3, 100});
  frames(2);
  AutoCollTrigActivator* act = activatorOf(box);

  // The wrong tags come first, while the volume is still on; the marble switches it off, after
  // which a refusal would prove less.
  act->onTriggerEnter(toucher("enemy"));
  act->onTriggerEnter(toucher("rr_block"));
  EXPECT_FALSE(moverOf(box)->enabled()) << "nothing but the marble wakes it";
  EXPECT_TRUE(wakeVolume(box)->enabled());

  act->onTriggerEnter(toucher("marble"));
  AutoMoveAndRotateUpdt* mover = moverOf(box);
  EXPECT_TRUE(mover->enabled());
  EXPECT_EQ(act->atmr.get(), mover);
  EXPECT_TRUE(box->child("trail")->activeSelf());
  EXPECT_FALSE(wakeVolume(box)->enabled()) << "it wakes only once";
  // The speed is drawn at random, so the test checks its range and then uses the drawn value to
  // predict the distance covered in one second.
  const float speed = mover->moveUnitsPerSecond.value.z;
  EXPECT_GE(speed, 10.0f);
  EXPECT_LE(speed, 11.5f);
  EXPECT_EQ(mover->moveUnitsPerSecond.space, eng::Space::Self);

  const float z = box->transform().position().z;
  frames(60);
  EXPECT_NEAR(box->transform().position().z - z, speed, 0.01f) << "one second at time scale 1, along its own z";
}

// Random draws over many seeds: the runner's speed and its wobble stay in their ranges.
TEST_F(ActivatorTest, RunnerSpeedAndWobbleStayInRange) {
  // Each extreme starts on the far side of its range, so the first draw replaces it. If no spin
  // ever came, the spin limits would still hold, and the count of spinning frames is what catches
  // that.
  float slowest = 100, fastest = 0, lowestSpin = 100, highestSpin = 0;
  int spinFrames = 0, frameCount = 0;
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    // A fixed seed for each pass keeps the draws, and so the result, the same from run to run.
    eng::Random::global().reseed(seed);
    eng::GameObject* box = spawn("rr_GemBoxRunner", {0, 3, 100});
    frames(2);
    activatorOf(box)->onTriggerEnter(toucher("marble"));
    AutoMoveAndRotateUpdt* mover = moverOf(box);
    slowest = std::min(slowest, mover->moveUnitsPerSecond.value.z);
    fastest = std::max(fastest, mover->moveUnitsPerSecond.value.z);
    for (int f = 0; f < 20 * 60; ++f) {
      frames(1);
      const eng::Vec3 spin = mover->rotateDegreesPerSecond.value;
      EXPECT_EQ(spin.x, 0);
      EXPECT_EQ(spin.y, 0);
      ++frameCount;
      // A spin of 0 is a pause; counted in, it would pull the lowest spin below 45.
      if (spin.z == 0) continue;
      ++spinFrames;
      lowestSpin = std::min(lowestSpin, spin.z);
      highestSpin = std::max(highestSpin, spin.z);
    }
    eng::destroy(box);
  }
  EXPECT_GE(slowest, 10.0f);
  EXPECT_LE(fastest, 11.5f);
  EXPECT_GE(lowestSpin, 45.0f);
  EXPECT_LE(highestSpin, 55.0f);
  // Spins of 2-5 s after pauses of 0-5 s: well inside a fifth to four fifths of the time.
  EXPECT_GT(spinFrames, frameCount / 5);
  // If the draws are even, 3.5 s of spin against 2.5 s of pause is about 58 percent of the time.
  // Six runs of 1200 frames give 7200, so the bounds are 1440 and 5760.
  EXPECT_LT(spinFrames, frameCount * 4 / 5);
}

TEST_F(ActivatorTest, PhysicalContactOnlySleepsTheCollider) {
  eng::GameObject* box = spawn("rr_carChaserBox", {0, 3, 100});
  frames(2);
  eng::Collider& other = toucher("enemy");
  eng::Collision hit;
  hit.gameObject = &other.gameObject();
  activatorOf(box)->onCollisionEnter(hit);
  EXPECT_TRUE(wakeVolume(box)->enabled()) << "only the marble's contact counts";
  // The collision points at the object, so changing its tag is enough to turn the same contact
  // into the marble's.
  other.gameObject().setTag("marble");
  activatorOf(box)->onCollisionEnter(hit);
  EXPECT_FALSE(wakeVolume(box)->enabled());
  // Five seconds, well beyond the chaser's wait of 1.5 s, so a chase started by the contact would
  // show.
  frames(300);
  EXPECT_FALSE(moverOf(box)->enabled()) << "a contact does not wake it";
  EXPECT_EQ(box->transform().position(), eng::Vec3(0, 3, 100));
}

// Puts the car at z 0 and the box 20 behind it, then wakes the box. Each test therefore starts at
// the beginning of the 1.5 s wait, with the mover still off.
class ChaserTest : public ActivatorTest {
protected:
  eng::GameObject* car = nullptr;
  eng::GameObject* box = nullptr;

  void SetUp() override {
    ActivatorTest::SetUp();
    car = eng::find("rr_Car");
    ASSERT_NE(car, nullptr) << "the run stage holds the car";
    car->transform().setPosition({0, 0, 0});
    box = spawn("rr_carChaserBox", {4, 0.75f, -20});
    frames(2);
    activatorOf(box)->onTriggerEnter(toucher("marble"));
  }
  // Adding 0.5 rounds to the nearest frame, so a product just under 84 for 1.4 s isn't cut to 83.
  static void realSeconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  float boxZ() const { return box->transform().position().z; }
};

TEST_F(ChaserTest, WaitsThenRacesPastTheCarAndHalts) {
  EXPECT_EQ(activatorOf(box)->tgobj.get(), car);
  realSeconds(1.4);
  EXPECT_FALSE(moverOf(box)->enabled()) << "a second and a half before the chase";
  EXPECT_EQ(boxZ(), -20);
  realSeconds(0.2);
  ASSERT_TRUE(moverOf(box)->enabled());
  EXPECT_TRUE(box->child("trail")->activeSelf());
  const float speed = moverOf(box)->moveUnitsPerSecond.value.z;
  EXPECT_GE(speed, 10.0f);
  EXPECT_LE(speed, 12.5f);

  int f = 0;
  // Even at the lowest speed of 10 the 20 units take about 120 frames; the limit of 600 keeps a
  // box that doesn't move from hanging the test.
  while (boxZ() <= 0 && f < 600) {
    frames(1);
    ++f;
  }
  ASSERT_GT(boxZ(), 0) << "the chaser catches up with a standing car";
  // The next look at the car comes at most 5.5 s later; it halts 2 s after that.
  realSeconds(7.6);
  EXPECT_EQ(moverOf(box)->moveUnitsPerSecond.value, eng::Vec3(0, 0, 0));
  const float haltedAt = boxZ();
  realSeconds(4);
  EXPECT_EQ(boxZ(), haltedAt) << "stopped in front of the car";
  // Ahead of the car it runs for at least 2 s and at most 5.5 + 2 s. At speed 10 it must stop
  // between 19.5 and 75.5.
  EXPECT_GE(haltedAt, speed * 2 - 0.5f) << "it runs on for 2 s once ahead";
  EXPECT_LE(haltedAt, speed * 7.5f + 0.5f);
}

TEST_F(ChaserTest, ResumesOnceTheCarHasPassed) {
  int f = 0;
  // A speed of 0 counts as the halt just when the mover is on, since the loop begins during the
  // wait, before the mover is switched on.
  while (moverOf(box)->moveUnitsPerSecond.value.z != 0 || !moverOf(box)->enabled()) {
    frames(1);
    ASSERT_LT(++f, 60 * 40) << "the chaser halts ahead of the car";
  }
  const float haltedAt = boxZ();
  car->transform().setPosition({0, 0, haltedAt + 10});
  // The halt lasts 5 s, then the chase restarts and waits its 1.5 s again.
  for (f = 0; moverOf(box)->moveUnitsPerSecond.value.z == 0; ++f) {
    frames(1);
    ASSERT_LT(f, 60 * 12) << "the chase resumes behind the car";
  }
  EXPECT_GE(f, static_cast<int>(1.5 * 60));
  realSeconds(1);
  EXPECT_GT(boxZ(), haltedAt + 5);
}

// Its waits are real seconds, so a frozen game still wakes it on time; its
// movement is game time, so it stays put until play resumes.
TEST_F(ChaserTest, FrozenGameWakesOnTimeButHoldsStill) {
  // Frozen after the wake-up in SetUp, so the whole 1.5 s wait passes at time scale 0.
  eng::Time::setTimeScale(0);
  realSeconds(1.6);
  ASSERT_TRUE(moverOf(box)->enabled());
  EXPECT_GT(moverOf(box)->moveUnitsPerSecond.value.z, 0);
  realSeconds(2);
  EXPECT_EQ(boxZ(), -20);
  eng::Time::setTimeScale(1);
  realSeconds(0.5);
  // Half a second at the lowest speed covers 5 units; 4.5 leaves a few frames of slack.
  EXPECT_GT(boxZ(), -20 + 4.5f);
}

// The chaser turns towards the car's roll at 0.3 of the angle between them per second.
TEST_F(ChaserTest, RollFollowsTheCarsAngle) {
  car->transform().setEulerAngles({0, 0, 100});
  int f = 0;
  // The turning rate stays 0 until the chase has started and looked at the car, so the loop waits
  // for that first look.
  while (moverOf(box)->rotateDegreesPerSecond.value.z == 0) {
    frames(1);
    ASSERT_LT(++f, 60 * 10);
  }
  const auto* act = activatorOf(box);
  // The angle the activator stored at that look. A full 100 degrees would give a rate of 30
  // degrees per second.
  const float diff = act->dirCha.z;
  EXPECT_NEAR(moverOf(box)->rotateDegreesPerSecond.value.z, 0.3f * diff, 1e-3f);
  EXPECT_GT(diff, 0.0f);
  EXPECT_LE(diff, 100.0f);
}

}  // namespace
}  // namespace hazardtest
