/*
 * Exercises two ways of shaking the view. camShake moves the main camera itself in random jitters
 * and puts it back, while the rigCamShake routine switches on the noise channel of a virtual
 * camera and switches it off after a time. The random draw is first checked on its own over many
 * samples, then the shakes run frame by frame in the shipped scene. Frames are counted as
 * sixtieths of a second, and freezing the time scale shows that a shake runs on real time.
 */
#include <cmath>

#include "CameraFixture.h"
#include "engine/core/Random.h"
#include "src/camera/StoreCameraRoutines.h"
#include "src/camera/camShake.h"

namespace cameratest {
namespace {

using game::camShake;

struct JitterCase {
  float amplitude;
  float largest;       // no offset is bigger than this
  // For an amplitude of size a above 1 this is (a - 1) / a, so 4 gives 3 / 4 = 0.75; up to 1
  // nothing is dropped.
  double dropShare;    // expected share of draws left at 0
};

class JitterBounds : public ::testing::TestWithParam<JitterCase> {};

TEST_P(JitterBounds, DrawsStayInsideTheAmplitudeAndAUnit) {
  const JitterCase c = GetParam();
  // A fixed seed gives the same draws on every run, so the tolerances below cannot fail by chance.
  eng::Random random(42);
  constexpr int kDraws = 20000;
  int dropped = 0;
  float biggest = 0;
  for (int i = 0; i < kDraws; ++i) {
    const float o = camShake::jitterOffset(random, c.amplitude);
    biggest = std::max(biggest, std::abs(o));
    // A dropped draw comes back as exactly 0, so an exact comparison is right here.
    if (o == 0) ++dropped;
  }
  EXPECT_LE(biggest, c.largest);
  EXPECT_GT(biggest, c.largest * 0.98f) << "the draws reach out to the bound";
  // With 20000 draws a share near 0.29 or 0.75 has a standard deviation of about 0.003, so 0.015
  // is wide enough for sampling noise yet still catches a wrong cut-off.
  EXPECT_NEAR(static_cast<double>(dropped) / kDraws, c.dropShare, 0.015);
}

// Strength 2 with the default range 0.7 is amplitude 1.4: draws over 1 leave
// their axis still, (1.4 - 1) / 1.4 of them.
INSTANTIATE_TEST_SUITE_P(Amplitudes, JitterBounds,
                         ::testing::Values(JitterCase{0.7f, 0.7f, 0.0}, JitterCase{1.4f, 1.0f, 0.4 / 1.4},
                                           JitterCase{-1.4f, 1.0f, 0.4 / 1.4}, JitterCase{4.0f, 1.0f, 0.75}));

class DirectShake : public CameraTest {
protected:
  eng::GameObject* cam = nullptr;
  camShake* shaker = nullptr;
  eng::Vec3 home{0, 0, 0};

  void SetUp() override {
    CameraTest::SetUp();
    cam = at("MainCamera");
    ASSERT_NE(cam, nullptr);
    shaker = cam->getComponent<camShake>();
    ASSERT_NE(shaker, nullptr) << "the main camera carries the direct shake";
    // Read before the first shake, as it is the pose the tests expect the camera to return to.
    home = cam->transform().position();
    // A jitter with every axis dropped leaves the camera at home and would not be counted as one;
    // the fixed seed keeps the count repeatable.
    eng::Random::global().reseed(3);
  }
};

TEST_F(DirectShake, TenJittersWithinAUnitEndingHomeInRealTimeWhileFrozen) {
  // On game time the waits would now never end, and the loop below would stop at its limit of 200
  // frames.
  eng::Time::setTimeScale(0);
  shaker->shake(2);
  EXPECT_TRUE(shaker->shaking);
  int jitters = 0;
  // shake() may displace the camera before it returns, so a first jitter is counted here and not
  // missed by the loop.
  bool away = cam->transform().position() != home;
  if (away) ++jitters;
  float biggest = 0;
  const int n = framesUntil(
      [&] {
        const eng::Vec3 off = cam->transform().position() - home;
        for (int a = 0; a < 3; ++a) biggest = std::max(biggest, std::abs(off[a]));
        const bool nowAway = off != eng::Vec3(0, 0, 0);
        // Counts the change from home to away, so a jitter held for several frames counts once.
        if (nowAway && !away) ++jitters;
        away = nowAway;
        return !shaker->shaking;
      },
      200);
  // Twenty waits of 0.03..0.07 s of real time: 0.6..1.4 s.
  EXPECT_GE(n, 36);
  // The shortest total, 0.6 s, is 36 frames; the longest, 1.4 s, is 84, and one more is allowed.
  EXPECT_LE(n, 85);
  EXPECT_EQ(jitters, camShake::kJitters);
  EXPECT_LE(biggest, camShake::kMaxOffset);
  EXPECT_GT(biggest, 0.2f);
  EXPECT_EQ(cam->transform().position(), home);
  EXPECT_EQ(eng::Time::timeScale(), 0) << "a shake leaves the time scale alone";
}

TEST_F(DirectShake, ASecondShakeDuringOneIsIgnored) {
  shaker->shake(1);
  // The second shake has to come while the camera is displaced: at home, saving the position again
  // would go unnoticed.
  framesUntil([&] { return cam->transform().position() != home; }, 20);
  ASSERT_NE(cam->transform().position(), home);
  shaker->shake(1);
  EXPECT_EQ(shaker->orpo, home) << "the displaced pose must not become the place to return to";
  framesUntil([&] { return !shaker->shaking; }, 200);
  EXPECT_EQ(cam->transform().position(), home);
}

TEST_F(DirectShake, UnShakeHalfWayPutsTheCameraBackAndFreesTheNextShake) {
  shaker->shake(1);
  framesUntil([&] { return cam->transform().position() != home; }, 20);
  shaker->unShake();
  EXPECT_EQ(cam->transform().position(), home);
  // No frame runs between unShake() and the next shake(), so the flag has to drop at once; a shake
  // asked for while it is set is ignored.
  EXPECT_FALSE(shaker->shaking);
  shaker->shake(1);
  EXPECT_TRUE(shaker->shaking);
}

// The rig shake through the noise channel of the camera tagged "vcam_mode11".
struct RigCase {
  // Seconds handed to the routine; 0 selects its default of 1.5 s.
  float asked;
  double seconds;
};

class RigShake : public CameraTest, public ::testing::WithParamInterface<RigCase> {};

TEST_P(RigShake, NoiseRunsForItsTimeInRealTime) {
  const RigCase c = GetParam();
  eng::GameObject* rig = at("vcamFollow_rr");
  ASSERT_NE(rig, nullptr) << "the run stage places its follow camera";
  ASSERT_EQ(rig->tag(), "vcam_mode11");
  auto* v = rig->getComponent<eng::VirtualCamera>();
  // Off beforehand, so finding it on below shows that the routine did it.
  v->noise.enabled = false;
  eng::Time::setTimeScale(0);
  ec().startRoutine("rigCamShake", nlohmann::json::array({c.asked}));
  EXPECT_TRUE(v->noise.enabled);
  ASSERT_TRUE(v->noise.profile) << "the profile " << game::camera::kRigShakeProfile << " loads";
  EXPECT_TRUE(v->noise.active());
  const int n = framesUntil([&] { return !v->noise.enabled; }, 600);
  // One and a half frames of slack: 2.5 s should take 150 frames.
  EXPECT_NEAR(n / 60.0, c.seconds, 1.5 / 60);
}

INSTANTIATE_TEST_SUITE_P(Durations, RigShake,
                         ::testing::Values(RigCase{0, 1.5}, RigCase{1, 1.0}, RigCase{2.5f, 2.5}));

TEST_F(CameraTest, OverlappingRigShakesEachEndTheNoiseAtTheirOwnTime) {
  auto* v = vcam("vcamFollow_rr");
  ASSERT_NE(v, nullptr);
  ec().startRoutine("rigCamShake", nlohmann::json::array({1}));
  frames(30);
  ec().startRoutine("rigCamShake", nlohmann::json::array({2}));
  // The second call alone would run to frame 30 + 120 = 150, but the first one switches the shared
  // channel off at frame 60, 30 frames from here. The 0.2 s call that follows takes 12 frames and
  // so ends well before the second call's own end.
  const int first = framesUntil([&] { return !v->noise.enabled; }, 600);
  EXPECT_NEAR(first, 30, 2) << "the first call ends the channel one second after it began";
  ec().startRoutine("rigCamShake", nlohmann::json::array({0.2}));
  EXPECT_TRUE(v->noise.enabled);
  EXPECT_NEAR(framesUntil([&] { return !v->noise.enabled; }, 600), 12, 2);
}

TEST_F(CameraTest, RigShakeWithoutARigCameraJustWaits) {
  // With the tag gone from every camera the routine finds nothing to shake, yet it must still last
  // its default 1.5 s, 90 frames, so that whatever waits for it keeps its timing.
  for (eng::GameObject* rig : eng::Scene::active().findAllWithTag("vcam_mode11")) rig->setTag("Untagged");
  ec().startRoutine("rigCamShake", nlohmann::json::array({0}));
  EXPECT_TRUE(ec().isRoutineRunning("rigCamShake"));
  frames(91);
  EXPECT_FALSE(ec().isRoutineRunning("rigCamShake"));
}

}  // namespace
}  // namespace cameratest
