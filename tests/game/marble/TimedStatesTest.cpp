// The marble's timed states on the shipped rider and effect templates, run on
// the whole frame loop: which waits run in game time and which in real time,
// what each state changes on the marble, the car and the gauge, and what it
// puts back when it ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/audio/internal/VoicePool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/vcam/VirtualCamera.h"
#include "src/game/PrefKeys.h"
#include "src/game/SceneAccess.h"
#include "src/marble/balls.h"
#include "tests/game/GameRuntime.h"

namespace {

using nlohmann::json;

// Tests turn seconds into frame counts with this number, so 25 * kFps means 1500 frames, or 25
// seconds at time scale 1.
constexpr int kFps = 60;

// The rider, the touch pad holding the car speed, the stage root with its clip
// list, the invincibility gauge and the run camera with its shake.
class TimedStates : public ::testing::Test {
protected:
  // Builds the surroundings before there is a marble, because rider() hangs its copy under "basic"
  // and runs its first frame at once.
  void SetUp() override {
    world = gametest::liveSceneWithHandSteppedWorld(scene);

    eng::GameObject* basic = scene.createObject("basic");
    // The sources must not start by themselves, or their voices would be mixed into the count that
    // busyVoices() returns.
    basic->addComponent<eng::AudioSource>()->playOnAwake = false;
    addByName(*basic, "audioCl");
    // The order matters: the warning has to stand at index 4 and the end sound at index 5, the
    // places ShippedRunSounds checks in the shipped stage.
    game::scene::setField(basic, "audioCl", "bts",
                          json::array({"pay", "nocoin", "buy", "warp", "invinWarn", "invinEnd"}));
    eng::GameObject* cam = scene.createObject("MainCamera");
    cam->setTag("MainCamera");
    cam->addComponent<eng::AudioSource>()->playOnAwake = false;
    pad = scene.createObject("camTouchCon");
    addByName(*pad, "camTouchCon");
    gauge = scene.createObject("superBack");
    gauge->addComponent<eng::RectTransform>();
    gauge->addComponent<eng::Animator>();
    runCam = scene.createObject("vcamRun");
    runCam->setTag("vcam_mode11");
    // The shake starts switched on, so finding it off after the power ends proves that the routine
    // changed it.
    runCam->addComponent<eng::VirtualCamera>()->noise.enabled = true;
  }
  void TearDown() override {
    gametest::endLiveScene(scene, world);
    // The time scale is global and several tests leave it at 0; without the reset the next test
    // would start frozen.
    eng::Time::setTimeScale(1);
  }

  // Finds the component type by its registered name. The assertion leaves just this helper, so the
  // calling test goes on after a failure here.
  static void addByName(eng::GameObject& obj, const char* type) {
    const eng::TypeInfo* info = eng::TypeRegistry::find(type);
    ASSERT_NE(info, nullptr) << type;
    obj.addComponent(*info);
  }

  // The shipped rider under the stage root, started.
  game::balls& rider(const char* name = "rr_car_lpp") {
    const eng::GameObject* source = eng::Templates::find("rr_car_lpp");
    EXPECT_NE(source, nullptr);
    marble = scene.instantiate(*source, {0, 0.5f, 0}, {1, 0, 0, 0}, &scene.find("basic")->transform());
    // Renamed before the first frame runs, so code that starts in that frame already sees the
    // name; the barrier test relies on this for "objitemui".
    marble->setName(name);
    gametest::runFrames(1);
    return *marble->getComponent<game::balls>();
  }

  // Reaches the pad's field by type and field name, so the value passes through reflection as JSON
  // and is read back as a float.
  float carSpeed() const { return game::scene::field(pad, "camTouchCon", "rrCarSpd")->get<float>(); }
  void setCarSpeed(float v) { game::scene::setField(pad, "camTouchCon", "rrCarSpd", v); }
  static int busyVoices() { return eng::audio::AudioSystem::instance().voices().busyCount(); }
  // Starts a routine by name with its arguments in a JSON array. A refused start is reported under
  // that name, but the calling test still continues.
  static void start(game::balls& b, const char* routine, json args = json::array()) {
    ASSERT_TRUE(b.startRoutine(routine, args)) << routine;
  }

  // Declared before the world, so if both are still alive at destruction the world goes first.
  eng::Scene scene{"game"};
  std::unique_ptr<eng::PhysicsWorld> world;
  eng::GameObject* pad = nullptr;
  eng::GameObject* gauge = nullptr;
  eng::GameObject* runCam = nullptr;
  // The marble made by the latest rider() call, null before the first one. The barrier test
  // replaces it on each pass.
  eng::GameObject* marble = nullptr;
};

TEST_F(TimedStates, SpeedInvincibilityHoldsExactlyAboveTheThreshold) {
  game::balls& b = rider();
  auto* rb = marble->getComponent<eng::Rigidbody>();
  // With no constraints left, the velocity set in each case can't be held back along z.
  rb->setConstraints(eng::RigidbodyConstraints::None);
  start(b, "velopow");
  ASSERT_NE(marble->child("eft_marbleApr_invin(Clone)"), nullptr);
  struct Case {
    float speed;
    bool invincible;
  };
  // The limit is 3 and is strict: 2.9 is too slow and 3.1 is enough. The last case comes down from
  // 8 to exactly 3, so it also shows that the state is taken away again.
  for (const Case c : {Case{0, false}, Case{2.9f, false}, Case{3.1f, true}, Case{8, true}, Case{3, false}}) {
    SCOPED_TRACE(c.speed);
    // The speed is set afresh before a single frame, so both the flag and the glow have to follow
    // within that frame.
    rb->setVelocity({0, 0, c.speed});
    gametest::runFrames(1);
    EXPECT_EQ(b.invin, c.invincible);
    auto* glow = marble->child("eft_marbleApr_invin(Clone)")->getComponent<eng::ParticleSystem>();
    EXPECT_EQ(glow->isPlaying(), c.invincible);
  }
}

// Both routines run together. While the wait lasts veloPowf is -1, so a marble at rest, with speed
// 0, lies above the limit that velopow compares with; once it is 3 again, the same speed lies
// below it.
TEST_F(TimedStates, AContinueGivesThreeRealSecondsOfInvincibilityWhileTheGameIsFrozen) {
  game::balls& b = rider();
  start(b, "velopow");
  gametest::runFrames(1);
  ASSERT_FALSE(b.invin);
  // The settling wait is in game time, so it must pass before the freeze.
  start(b, "instInvin", json::array({3}));
  gametest::runFrames(2);
  eng::Time::setTimeScale(0);
  // These 170 frames are about 2.83 s and the 20 that follow bring it to 3.17 s, so the end at 3 s
  // falls between the two groups of checks.
  gametest::runFrames(3 * kFps - 10);
  EXPECT_TRUE(b.invin) << "invincible at rest while the game stands still";
  EXPECT_EQ(b.veloPowf, -1);
  gametest::runFrames(20);
  EXPECT_FALSE(b.invin);
  EXPECT_EQ(b.veloPowf, 3);
}

TEST_F(TimedStates, ChallengeGemInvincibilityWarnsAt25SecondsAndEndsAt30) {
  game::balls& b = rider();
  // The running power is put together by hand, flag, gem count, speed, effects and gauge, because
  // invinOff is the routine that takes it all down.
  b.invin = true;
  b.invinGem = 12;
  setCarSpeed(15);
  scene.instantiate(*eng::Templates::find("rr_Eft_invin"), {0, 0, 0}, {1, 0, 0, 0}, &marble->transform());
  // An empty object under the copy's name is enough, since the test just looks for that name
  // afterwards.
  scene.createObject("rr_eft_speedLine(Clone)");
  gauge->getComponent<eng::Animator>()->setEnabled(true);
  start(b, "invinOff");

  // Frozen game time holds the power: the waits are in game time.
  eng::Time::setTimeScale(0);
  // Forty seconds is longer than the whole 30 s power, so a wait counted in real time would have
  // run out here.
  gametest::runFrames(40 * kFps);
  EXPECT_TRUE(b.invin);
  eng::Time::setTimeScale(1);

  // Counted from the thaw, the checks fall at 1495, 1505, 1790 and 1800 frames. The first two
  // enclose the warning at 1500, the last two the end at 30 s.
  gametest::runFrames(25 * kFps - 5);
  // Compared with the voices already busy, so other sounds that are playing don't upset the check.
  const int voicesBeforeWarning = busyVoices();
  EXPECT_TRUE(b.invin);
  gametest::runFrames(10);
  EXPECT_EQ(busyVoices(), voicesBeforeWarning + 1) << "the warning sounds at 25 s";
  EXPECT_TRUE(b.invin);
  gametest::runFrames(5 * kFps - 15);
  EXPECT_TRUE(b.invin);
  EXPECT_FLOAT_EQ(carSpeed(), 15);

  gametest::runFrames(10);
  EXPECT_FALSE(b.invin);
  EXPECT_FLOAT_EQ(carSpeed(), 6);
  EXPECT_EQ(b.invinGem, 0);
  EXPECT_EQ(scene.find("rr_Eft_invin(Clone)"), nullptr);
  EXPECT_EQ(scene.find("rr_eft_speedLine(Clone)"), nullptr);
  EXPECT_FALSE(runCam->getComponent<eng::VirtualCamera>()->noise.enabled);
  EXPECT_FALSE(gauge->getComponent<eng::Animator>()->enabled());
  // A width of 0 empties the gauge while its height stays 23.72.
  EXPECT_EQ(gauge->getComponent<eng::RectTransform>()->sizeDelta, eng::Vec2(0, 23.72f));
}

// The tests hand the enemy's collider straight to the marble's trigger handler, so a hit needs no
// movement or physics step. Each enemy() call makes a new spike.
class Barrier : public TimedStates {
protected:
  // An enemy the rider meets: a trigger tagged "enemy".
  eng::Collider& enemy() {
    eng::GameObject* e = scene.createObject("spike");
    e->setTag("enemy");
    auto* box = e->addComponent<eng::BoxCollider>();
    box->setIsTrigger(true);
    return *box;
  }
};

TEST_F(Barrier, AStoredBarrierDressesEveryMarbleButTheInterfacePreview) {
  struct Case {
    const char* storedKey;
    const char* marbleName;
    bool barrier;
  };
  // The first and third cases store the same key and differ in the marble's name, so the name must
  // be what holds the barrier back.
  for (const Case c : {Case{"1", "rr_car_lpp", true}, Case{"", "rr_car_lpp", false}, Case{"1", "objitemui", false}}) {
    SCOPED_TRACE(std::string(c.marbleName) + " key '" + c.storedKey + "'");
    // Stored before rider(), because the marble decides about its barrier by the end of the frame
    // that rider() runs.
    eng::playerPrefs().setString(game::prefs::kBarrierkey, c.storedKey);
    rider(c.marbleName);
    EXPECT_EQ(marble->child("rr_barrier(Clone)") != nullptr, c.barrier);
    // Destruction is completed by the frame that follows, so the old marble is gone before the
    // next case makes its own.
    eng::destroy(marble);
    gametest::runFrames(1);
  }
}

TEST_F(Barrier, AbsorbsOneHitThenTheMarbleBlinksUntouchableAndTheKeyIsSpent) {
  eng::playerPrefs().setString(game::prefs::kBarrierkey, "1");
  game::balls& b = rider();
  auto* sphere = marble->getComponent<eng::SphereCollider>();
  auto* shell = marble->getComponent<eng::MeshRenderer>();
  // The checks up to the next frame look at what the handler does within the call itself: collider
  // off, key spent, shell hidden and pieces spawned.
  b.onTriggerEnter(enemy());
  EXPECT_FALSE(marble->destroyed()) << "the barrier took the hit";
  EXPECT_FALSE(sphere->enabled());
  EXPECT_EQ(eng::playerPrefs().getString(game::prefs::kBarrierkey), "");
  EXPECT_FALSE(shell->enabled()) << "hidden on the first blink";
  EXPECT_NE(scene.find("particleExplosion_barrierPeice(Clone)"), nullptr);

  // The barrier object is looked for after a frame, once its destruction has been carried out.
  gametest::runFrames(1);
  EXPECT_EQ(marble->child("rr_barrier(Clone)"), nullptr);
  // With the frame before, this makes 58, still inside the blink; three more make 61 and bring the
  // marble back with its collider on.
  gametest::runFrames(57);
  EXPECT_FALSE(sphere->enabled()) << "still blinking near the 60th frame";
  gametest::runFrames(3);
  EXPECT_TRUE(sphere->enabled());
  EXPECT_TRUE(shell->enabled());

  b.onTriggerEnter(enemy());
  EXPECT_TRUE(marble->destroyed()) << "the second hit breaks the marble";
}

// This marble started without a barrier, so barrieron() has to add one outside the start-up path,
// and within the call, as no frame runs before the check.
TEST_F(Barrier, ARewardGivesTheWaitingMarbleABarrierAtOnce) {
  game::balls& b = rider();
  ASSERT_EQ(marble->child("rr_barrier(Clone)"), nullptr);
  b.barrieron();
  EXPECT_NE(marble->child("rr_barrier(Clone)"), nullptr);
}

struct SlowdownCase {
  const char* name;
  float drag;       // the pad's depth drag
  float slowSpeed;  // car speed during the half second
};
// GoogleTest finds this overload by argument type and prints the case name on failure instead of
// the raw bytes of the struct.
void PrintTo(const SlowdownCase& c, std::ostream* os) { *os << c.name; }

class Slowdown : public TimedStates, public ::testing::WithParamInterface<SlowdownCase> {};

// The climb is counted in frames, not in time: it goes on here although the time scale stays at 0
// to the end.
TEST_P(Slowdown, HoldsHalfARealSecondThenClimbsBackATenthAFrame) {
  const SlowdownCase& c = GetParam();
  game::balls& b = rider();
  setCarSpeed(6);
  game::scene::setField(pad, "camTouchCon", "mdz", c.drag);
  start(b, "rrCarStNgo");
  EXPECT_FLOAT_EQ(carSpeed(), c.slowSpeed);
  // The hold is real time: a frozen game does not keep the car slow.
  eng::Time::setTimeScale(0);
  // 29 frames stay inside the half second and two more go past it.
  gametest::runFrames(kFps / 2 - 1);
  EXPECT_FLOAT_EQ(carSpeed(), c.slowSpeed);
  gametest::runFrames(2);
  const float climbing = carSpeed();
  // The tolerance admits none, one or two steps of 0.1, so the test doesn't depend on the exact
  // frame in which the hold ends.
  EXPECT_NEAR(climbing, c.slowSpeed + 0.1f, 0.11f);
  // From 3 back to 6 takes 30 steps, from 0 it takes 60. Adding 0.5 rounds the float quotient
  // instead of cutting 29.99 down to 29.
  const int framesToGo = static_cast<int>((6 - c.slowSpeed) / 0.1f + 0.5f);
  gametest::runFrames(framesToGo - 3);
  EXPECT_LT(carSpeed(), 6);
  gametest::runFrames(4);
  EXPECT_FLOAT_EQ(carSpeed(), 6);
}

// Without drag or with a forward one the car drops from 6 to 3; a backward drag of -40 stops it,
// which doubles the climb.
INSTANTIATE_TEST_SUITE_P(Drags, Slowdown,
                         ::testing::Values(SlowdownCase{"HalfSpeed", 0, 3}, SlowdownCase{"Forward", 40, 3},
                                           SlowdownCase{"BackwardsStops", -40, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimedStates, OutlineFadesOutOverAbout34FramesAndComesBackAtOnce) {
  game::balls& b = rider();
  auto* outline = marble->getComponent<eng::Outline>();
  outline->outlineColor.a = 1;
  start(b, "deoutl");
  // Starting from an alpha of 1, a loss of roughly 0.03 a frame leaves a little after 32 frames
  // and nothing after 35.
  gametest::runFrames(32);
  EXPECT_TRUE(outline->enabled());
  EXPECT_GT(outline->outlineColor.a, 0);
  gametest::runFrames(3);
  EXPECT_FALSE(outline->enabled());
  // Not compared with exactly 0, since the last step may take the alpha below it.
  EXPECT_LE(outline->outlineColor.a, 0);

  start(b, "reoutl");
  EXPECT_TRUE(outline->enabled());
  EXPECT_GT(outline->outlineColor.a, 0.9f);
}

TEST_F(TimedStates, AMarbleWithoutOutlineIgnoresTheFade) {
  game::balls& b = rider();
  // The frame after this completes the removal, so both routines start on a marble that has no
  // outline.
  eng::destroy(marble->getComponent<eng::Outline>());
  gametest::runFrames(1);
  start(b, "deoutl");
  start(b, "reoutl");
  // Longer than the fade of about 34 frames, so both routines have time to run through.
  gametest::runFrames(40);
  EXPECT_EQ(marble->getComponent<eng::Outline>(), nullptr);
}

// Ties the hand-written clip list of the fixture to the shipped stage: if the shipped order
// changed, the timed tests alone would not notice.
TEST(ShippedRunSounds, TheStageRootListsTheInvincibilityWarningAndEnd) {
  gametest::resetGameRuntime();
  auto scene = gametest::loadGameScene();
  const auto bts = game::scene::field(scene->find("basic"), "audioCl", "bts");
  ASSERT_TRUE(bts && bts->size() >= 6);
  EXPECT_EQ((*bts)[4], "invinWarn");
  EXPECT_EQ((*bts)[5], "invinEnd");
  gametest::unloadGameScene(scene);
}

}  // namespace
