/*
 * Runs a camera brain through whole frames of the frame loop and checks what it does to the main
 * camera. Tests place virtual cameras in a scene that SetUp makes active, step time with a fixed
 * frame length, then read back the pose and field of view on the object holding the brain. Covered
 * are the choice among live cameras, blends between poses, following and aiming at a target, and
 * seeded shake. A change made to a virtual camera shows in those readings only after the next
 * frame.
 */
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/vcam/CameraBrain.h"
#include "engine/vcam/VcamTypes.h"

namespace vcamtest {
namespace {

using eng::CameraBrain;
using eng::Vec3;
using eng::VirtualCamera;

// Stands in for the renderer's camera: the brain finds it by type name.
class Camera final : public eng::Component {
public:
  float fieldOfView = 60;
  static void reflect(eng::TypeBuilder<Camera>& b) { b.field("fieldOfView", &Camera::fieldOfView); }
};

// Sixty of these make one second, so frames(60) is halfway through a two-second blend.
constexpr float kFrame = 1.0f / 60.0f;

class CameraBrainTest : public testing::Test {
public:
  // Public because the arrange lambdas of the pick cases live outside the class and cannot reach
  // the protected vcam().
  VirtualCamera* make(const std::string& name, int priority) { return vcam(name, priority, {0, 0, 0}); }

protected:
  void SetUp() override {
    // Global state is reset before each test because a test may leave it changed: the blend test
    // ends with the time scale still at 0.
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::Assets::clear();
    eng::registerVcamTypes();
    eng::Scene::setActive(&scene_);
    eng::GameObject* main = scene_.createObject("MainCamera");
    camera_ = main->addComponent<Camera>();
    brain_ = main->addComponent<CameraBrain>();
  }
  // The scene is a member and dies after TearDown, so the active pointer has to be cleared here or
  // it would dangle.
  void TearDown() override { eng::Scene::setActive(nullptr); }

  VirtualCamera* vcam(const std::string& name, int priority, Vec3 at, float fov = 60) {
    eng::GameObject* go = scene_.createObject(name);
    go->transform().setPosition(at);
    auto* v = go->addComponent<VirtualCamera>();
    // Set after the component is added, so the brain has to read the priority when it picks, not
    // when the camera is enabled.
    v->priority = priority;
    v->fieldOfView = fov;
    return v;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) eng::FrameLoop::instance().runFrame(kFrame);
  }
  Vec3 mainAt() const { return brain_->transform().position(); }

  eng::Scene scene_{"vcam-test"};
  Camera* camera_ = nullptr;
  CameraBrain* brain_ = nullptr;
};

struct PickCase {
  // Becomes the suffix of the generated test's name, so it must be unique and made of letters and
  // digits.
  const char* name;
  // Builds cameras "a" and "b" in some state; the brain must pick `expected`.
  std::function<void(CameraBrainTest&, VirtualCamera*& a, VirtualCamera*& b)> arrange;
  const char* expected;
};

class CameraPickTest : public CameraBrainTest, public testing::WithParamInterface<PickCase> {};

TEST_P(CameraPickTest, HighestPriorityLiveCameraWins) {
  VirtualCamera* a = nullptr;
  VirtualCamera* b = nullptr;
  GetParam().arrange(*this, a, b);
  frames(1);
  // An assertion that stops the test, since the next line dereferences the pointer.
  ASSERT_NE(brain_->activeCamera(), nullptr);
  EXPECT_EQ(brain_->activeCamera()->name(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CameraPickTest,
    testing::Values(
        PickCase{"HigherPriority",
                 [](auto& t, auto*& a, auto*& b) {
                   a = t.make("a", 20);
                   b = t.make("b", 10);
                 },
                 "a"},
        PickCase{"TieGoesToTheLaterEnabled",
                 [](auto& t, auto*& a, auto*& b) {
                   a = t.make("a", 10);
                   b = t.make("b", 10);
                 },
                 "b"},
        PickCase{"ReenablingWinsTheTieBack",
                 [](auto& t, auto*& a, auto*& b) {
                   a = t.make("a", 10);
                   b = t.make("b", 10);
                   // Enabling order is now a, b, a, which makes a the latest at equal priority.
                   a->setEnabled(false);
                   a->setEnabled(true);
                 },
                 "a"},
        PickCase{"ReactivatingTheObjectCountsAsEnabling",
                 [](auto& t, auto*& a, auto*& b) {
                   a = t.make("a", 10);
                   b = t.make("b", 10);
                   a->gameObject().setActive(false);
                   a->gameObject().setActive(true);
                 },
                 "a"},
        PickCase{"DisabledComponentIsNotLive",
                 [](auto& t, auto*& a, auto*& b) {
                   a = t.make("a", 10);
                   b = t.make("b", 50);
                   // The higher priority, 50 against 10, must not count once the component is off.
                   b->setEnabled(false);
                 },
                 "a"},
        PickCase{"InactiveObjectIsNotLive",
                 [](auto& t, auto*& a, auto*& b) {
                   a = t.make("a", 10);
                   b = t.make("b", 50);
                   b->gameObject().setActive(false);
                 },
                 "a"},
        PickCase{"PriorityRaisedAtRunTime",
                 [](auto& t, auto*& a, auto*& b) {
                   a = t.make("a", 10);
                   b = t.make("b", 5);
                   b->priority = 11;
                 },
                 "b"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraBrainTest, SwitchesBlendLinearlyOnUnscaledTimeAndBack) {
  brain_->defaultBlend = 2.0f;
  vcam("home", 10, {0, 0, 0}, 40);
  frames(1);
  EXPECT_EQ(mainAt(), Vec3(0, 0, 0));  // the first pose is a cut
  EXPECT_FLOAT_EQ(camera_->fieldOfView, 40.0f);
  EXPECT_FALSE(brain_->isBlending());

  // With scaled time frozen, the blend below can advance only on unscaled time.
  eng::Time::setTimeScale(0);
  VirtualCamera* event = vcam("event", 20, {10, 0, 0}, 60);
  event->transform().setEulerAngles({0, 90, 0});
  frames(60);
  EXPECT_TRUE(brain_->isBlending());
  // One second of two gives 0 + 10 * 0.5 = 5, and likewise a field of view of 50 and a yaw of 45.
  // A single frame moves x by 10 / 120 = 0.083, far over the tolerance, so the frame that starts
  // the blend must already count.
  EXPECT_NEAR(mainAt().x, 5.0f, 1e-3f);
  EXPECT_NEAR(camera_->fieldOfView, 50.0f, 1e-3f);
  EXPECT_NEAR(brain_->transform().eulerAngles().y, 45.0f, 0.05f);
  frames(60);
  EXPECT_FALSE(brain_->isBlending());
  EXPECT_NEAR(mainAt().x, 10.0f, 1e-4f);
  EXPECT_FLOAT_EQ(camera_->fieldOfView, 60.0f);

  event->setEnabled(false);
  frames(60);
  // The midpoint values are the same in both directions, so the name is what shows that the switch
  // went back.
  EXPECT_EQ(brain_->activeCamera()->name(), "home");
  EXPECT_NEAR(mainAt().x, 5.0f, 1e-3f);
  EXPECT_NEAR(camera_->fieldOfView, 50.0f, 1e-3f);
}

TEST_F(CameraBrainTest, WithNoLiveCameraCodeMovesTheMainCamera) {
  VirtualCamera* only = vcam("only", 10, {3, 0, 0});
  frames(1);
  only->setEnabled(false);
  // The brain last put the camera at x = 3; the five frames that follow must not overwrite this
  // position.
  brain_->transform().setPosition({-7, 1, 0});
  frames(5);
  EXPECT_EQ(brain_->activeCamera(), nullptr);
  EXPECT_EQ(mainAt(), Vec3(-7, 1, 0));
  // Coming back, the blend starts from where code left the camera.
  only->setEnabled(true);
  frames(60);
  // Halfway from -7 to 3 is -2. The blend length is not set in this test, so the figure relies on
  // a default of two seconds.
  EXPECT_NEAR(mainAt().x, -2.0f, 1e-3f);
}

TEST_F(CameraBrainTest, FollowWithOffsetAimsAtTheTargetThenKeepsItsRotationWhenCleared) {
  brain_->defaultBlend = 0;
  eng::GameObject* marble = scene_.createObject("marble");
  marble->transform().setPosition({0, 0, 10});
  VirtualCamera* v = vcam("chase", 10, {0, 0, 0});
  v->follow = &marble->transform();
  v->lookAt = &marble->transform();
  v->followOffset = {0, 0, -10};
  frames(1);
  EXPECT_EQ(mainAt(), Vec3(0, 0, 0));
  EXPECT_TRUE(eng::approxEqual(brain_->transform().forward(), Vec3(0, 0, 1)));

  marble->transform().setPosition({10, 0, 10});
  frames(1);
  EXPECT_EQ(mainAt(), Vec3(10, 0, 0));
  // The camera lands on the origin with the marble at (10, 0, 10), equally far along x and z,
  // hence a yaw of 45.
  v->followOffset = {-10, 0, -10};
  frames(1);
  // Behind and to the left of the marble, looking at it diagonally.
  EXPECT_NEAR(brain_->transform().eulerAngles().y, 45.0f, 1e-3f);

  v->lookAt.reset();
  marble->transform().setPosition({10, 5, 30});
  frames(1);
  // Following goes on without an aim: (10, 5, 30) + (-10, 0, -10) = (0, 5, 20).
  EXPECT_EQ(mainAt(), Vec3(0, 5, 20));
  EXPECT_NEAR(brain_->transform().eulerAngles().y, 45.0f, 1e-3f);
}

// A car rolled round a tube's axis: the bound camera keeps its place behind
// and above the rider in the car's frame and rolls with it; unbound it stays
// in world space and keeps the world's up.
TEST_F(CameraBrainTest, BoundFollowTurnsTheOffsetAndTheUpWithTheTarget) {
  brain_->defaultBlend = 0;
  eng::GameObject* rider = scene_.createObject("rider");
  rider->transform().setPosition({0, 0, 10});
  rider->transform().setEulerAngles({0, 0, 90});
  VirtualCamera* v = vcam("ride", 10, {0, 0, 0});
  v->follow = &rider->transform();
  v->lookAt = &rider->transform();
  v->followOffset = {0, 2, -5};

  frames(1);
  EXPECT_TRUE(eng::approxEqual(mainAt(), Vec3(0, 2, 5)));
  // Looking down from 2 above and 5 behind tilts the camera's up a little: its y part is 5 /
  // sqrt(29), about 0.93.
  EXPECT_GT(glm::dot(brain_->transform().up(), Vec3(0, 1, 0)), 0.9f);

  v->bindToTarget = true;
  frames(1);
  const Vec3 expected = Vec3(0, 0, 10) + rider->transform().rotation() * Vec3(0, 2, -5);
  EXPECT_TRUE(eng::approxEqual(mainAt(), expected));
  EXPECT_GT(glm::dot(brain_->transform().up(), rider->transform().up()), 0.9f);
  // The rider's 90 degree roll lays its up direction level, so a camera rolling with it has almost
  // no up left along the world's y.
  EXPECT_LT(std::abs(glm::dot(brain_->transform().up(), Vec3(0, 1, 0))), 0.45f);
}

class CameraNoiseTest : public CameraBrainTest {
protected:
  void SetUp() override {
    // The base set-up clears the loaded assets first, so the profile is then read from the test
    // data root.
    CameraBrainTest::SetUp();
    saved_ = eng::Resources::root();
    eng::Resources::setRoot(GLINTRUN_TEST_DATA "/engine/vcam/data");
  }
  void TearDown() override {
    // The resource root outlives the fixture, so the saved one is put back for later tests.
    eng::Resources::setRoot(saved_);
    CameraBrainTest::TearDown();
  }
  // The main camera's positions over 30 frames, shaking with `seed`.
  std::vector<Vec3> shake(uint32_t seed, float gain, bool enabled) {
    // The matches are gathered into a vector before the first destroy, so the loop walks a fixed
    // list.
    for (VirtualCamera* v : std::vector<VirtualCamera*>(scene_.findObjectsOfType<VirtualCamera>()))
      eng::destroy(&v->gameObject());
    // Runs between the old rig's removal and the new one's creation, as both share a name and a
    // priority.
    frames(1);
    VirtualCamera* v = vcam("rig", 10, {1, 2, 3});
    v->noise.profile = eng::Assets::get<eng::NoiseProfile>("shake");
    v->noise.amplitudeGain = gain;
    v->noise.enabled = enabled;
    v->noiseSeed = seed;
    std::vector<Vec3> out;
    for (int i = 0; i < 30; ++i) {
      frames(1);
      out.push_back(mainAt());
    }
    return out;
  }
  std::filesystem::path saved_;
};

TEST_F(CameraNoiseTest, ShakeRepeatsForASeedAndStopsWhenOff) {
  // Each shake() call brings in a new camera after a frame without one; a blend there would mix
  // with the shake being measured.
  brain_->defaultBlend = 0;
  ASSERT_NE(eng::Assets::get<eng::NoiseProfile>("shake"), nullptr);
  const auto first = shake(7, 1, true);
  // This run starts 31 frames after the first with no clock reset, so exact equality also requires
  // shake that does not depend on total elapsed time.
  EXPECT_EQ(shake(7, 1, true), first);
  EXPECT_NE(shake(8, 1, true), first);
  float moved = 0;
  // Takes the largest distance from the rest position over the run; the bounds below demand
  // visible but limited movement.
  for (const Vec3& p : first) moved = std::max(moved, glm::length(p - Vec3(1, 2, 3)));
  EXPECT_GT(moved, 0.05f);
  EXPECT_LT(moved, 0.4f);
  // Two separate ways to silence the shake, the switch off at full gain and the switch on at zero
  // gain, must both leave the position exactly at rest.
  for (const auto& still : {shake(7, 1, false), shake(7, 0, true)})
    for (const Vec3& p : still) EXPECT_EQ(p, Vec3(1, 2, 3));
}

TEST_F(CameraNoiseTest, BadProfileIsRefusedWithTheReason) {
  // Each document is paired with text its error must contain: a wrong top-level type, a missing
  // field, and one negative component among valid ones.
  const std::vector<std::pair<const char*, const char*>> bad = {
      {R"([])", "expected an object"},
      {R"({ "position": [ { "amplitude": [1, 1, 1] } ] })", "\"frequency\""},
      {R"({ "rotation": [ { "amplitude": [1, 1, 1], "frequency": [1, -2, 1] } ] })", ">= 0"}};
  for (const auto& [json, problem] : bad) {
    // Stays empty when nothing is thrown, so a profile that is wrongly accepted fails the search
    // below. Exceptions of other types are not caught and fail the test as well.
    std::string error;
    try {
      eng::NoiseProfile::fromJson(eng::Json::parse(json), "bad.json");
    } catch (const eng::DataError& e) {
      error = e.what();
    }
    EXPECT_NE(error.find(problem), std::string::npos) << json << " -> " << error;
  }
}

}  // namespace
}  // namespace vcamtest
