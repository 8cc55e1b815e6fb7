#include <cmath>

#include "HazardFixture.h"
#include "engine/physics/BoxCollider.h"
#include "src/objects/AutoCollTrigActivator.h"

namespace hazardtest {
namespace {

constexpr float kAxisY = 6.0f;
constexpr float kBodyRadius = 5.25f;

float fromAxis(eng::Vec3 p) { return std::hypot(p.x, p.y - kAxisY); }
// Degrees round the tube as the layout counts them: 0 at the bottom.
float angleOf(eng::Vec3 p) {
  const float a = glm::degrees(std::atan2(p.x, kAxisY - p.y));
  return a < 0 ? a + 360.0f : a;
}

// A chaser placed on the tube's axis, rolled to the right-hand side, woken by
// the marble while the car stands at the bottom.
class ChaserPathTest : public HazardTest {
protected:
  eng::GameObject* chaser = nullptr;
  eng::GameObject* body = nullptr;

  void SetUp() override {
    HazardTest::SetUp();
    eng::GameObject* car = eng::find("rr_Car");
    ASSERT_NE(car, nullptr);
    car->transform().setRotation(eng::quatFromEuler({0, 0, 0}));
    chaser = spawn("rr_carChaserBox", {0, kAxisY, 30});
    ASSERT_NE(chaser, nullptr);
    chaser->transform().setRotation(eng::quatFromEuler({0, 0, 90}));
    body = chaser->child("body");
    ASSERT_NE(body, nullptr);
    frames(2);
    eng::GameObject* toucher = place("toucher", {50, 50, 50});
    toucher->setTag("marble");
    chaser->getComponent<game::AutoCollTrigActivator>()->onTriggerEnter(*toucher->addComponent<eng::BoxCollider>());
  }
};

TEST_F(ChaserPathTest, BodyRollsRoundTheWallTowardsTheCarWhileItRacesAlong) {
  const eng::Vec3 start = body->transform().position();
  EXPECT_NEAR(fromAxis(start), kBodyRadius, 1e-3f);
  EXPECT_NEAR(angleOf(start), 90, 1e-2f);
  float nearest = 90;
  for (int f = 0; f < 6 * 60; ++f) {
    frames(1);
    const eng::Vec3 p = body->transform().position();
    ASSERT_NEAR(fromAxis(p), kBodyRadius, 1e-2f) << "frame " << f << ": the body leaves the wall";
    const float a = angleOf(p);
    nearest = std::min(nearest, std::min(a, 360 - a));
  }
  EXPECT_LT(nearest, 70) << "the roll carries the body round the tube towards the car's side";
  EXPECT_GT(body->transform().position().z, start.z + 20) << "it races along the tube";
  EXPECT_NEAR(chaser->transform().position().x, 0, 1e-3f) << "the pivot stays on the axis";
  EXPECT_NEAR(chaser->transform().position().y, kAxisY, 1e-3f);
}

// The wake volume spans the whole tube behind the chaser, so the marble wakes
// it wherever round the wall the car rides.
TEST_F(ChaserPathTest, WakeVolumeReachesTheMarbleAtEveryRoll) {
  auto* volume = chaser->getComponent<eng::BoxCollider>();
  ASSERT_NE(volume, nullptr);
  for (float roll = 0; roll < 360; roll += 45) {
    const float r = glm::radians(roll);
    const eng::Vec3 marble{5.5f * std::sin(r), kAxisY - 5.5f * std::cos(r), 15};
    const eng::Vec3 local = chaser->transform().inverseTransformPoint(marble) - volume->center;
    EXPECT_LE(std::fabs(local.x), volume->size.x / 2) << roll;
    EXPECT_LE(std::fabs(local.y), volume->size.y / 2) << roll;
    EXPECT_LE(std::fabs(local.z), volume->size.z / 2) << roll;
  }
}

}  // namespace
}  // namespace hazardtest
