// Cylinders: bounds as placed, and bodies on them - standing on a flat end,
// rolling on the round side, and righting themselves with their weight low.
#include "engine/physics/CylinderCollider.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::GameObject;

struct CylinderBoundsCase {
  const char* name;
  int direction;
  Vec3 euler, scale;
  Vec3 extents;
};

class CylinderBoundsTest : public PhysicsTest, public ::testing::WithParamInterface<CylinderBoundsCase> {};

TEST_P(CylinderBoundsTest, CoverTheShapeAsPlaced) {
  const CylinderBoundsCase& c = GetParam();
  GameObject* go = scene.createObject("post");
  go->transform().setPosition({1, 2, 3});
  go->transform().setEulerAngles(c.euler);
  go->transform().setLocalScale(c.scale);
  auto* col = go->addComponent<eng::CylinderCollider>();
  col->center = {0, 1, 0};
  col->radius = 0.5f;
  col->height = 4;
  col->direction = c.direction;
  const eng::Bounds b = col->bounds();
  const Vec3 center = go->transform().transformPoint({0, 1, 0});
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.center[i], center[i], 1e-4f) << i;
    EXPECT_NEAR(b.extents[i], c.extents[i], 1e-4f) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Placements, CylinderBoundsTest,
    ::testing::Values(CylinderBoundsCase{"upright", 1, {0, 0, 0}, {1, 1, 1}, {0.5f, 2, 0.5f}},
                      CylinderBoundsCase{"alongX", 0, {0, 0, 0}, {1, 1, 1}, {2, 0.5f, 0.5f}},
                      CylinderBoundsCase{"alongZStretched", 2, {0, 0, 0}, {1, 3, 0.5f}, {1.5f, 1.5f, 1}},
                      CylinderBoundsCase{"laidOnItsSide", 1, {0, 0, 90}, {1, 1, 1}, {2, 0.5f, 0.5f}},
                      // Tilted 45 degrees about z: the axis spans h/sqrt2, the end discs r/sqrt2 more.
                      CylinderBoundsCase{"tilted", 1, {0, 0, 45}, {1, 1, 1},
                                         {2.0f * 0.70710678f + 0.5f * 0.70710678f,
                                          2.0f * 0.70710678f + 0.5f * 0.70710678f, 0.5f}}));

class CylinderRestTest : public PhysicsTest {
protected:
  eng::CylinderCollider* cylinder(GameObject* go, Vec3 center, float radius, float height, int direction = 1) {
    auto* c = go->addComponent<eng::CylinderCollider>();
    c->center = center;
    c->radius = radius;
    c->height = height;
    c->direction = direction;
    return c;
  }
  // How far the object got from where it settled, after `seconds` more of steps.
  float driftOver(GameObject* go, float seconds, Vec3& settledAt) {
    steps(30);
    settledAt = go->transform().position();
    steps(static_cast<int>(seconds * 50));
    return glm::length(go->transform().position() - settledAt);
  }
};

TEST_F(CylinderRestTest, LyingOnItsSideItRollsWhenPushedAndSettlesOnItsCurve) {
  floor();
  GameObject* log = scene.createObject("log");
  log->transform().setPosition({0, 0.3f, 0});
  cylinder(log, {0, 0, 0}, 0.3f, 2.0f, 0);
  eng::Rigidbody* rb = body(log);
  steps(20);
  EXPECT_NEAR(log->transform().position().y, 0.3f, 0.02f);
  rb->setVelocity({0, 0, 2});
  steps(50);
  // A round side rolls on along z; the axis stays level and along x.
  EXPECT_GT(log->transform().position().z, 1.0f);
  EXPECT_NEAR(log->transform().position().y, 0.3f, 0.03f);
  const Vec3 axis = log->transform().rotation() * Vec3(1, 0, 0);
  EXPECT_GT(std::abs(axis.x), 0.99f);
}

// A pin's collider is its wide lower part only, so its weight sits low: it
// stands still for a minute, and tipped well over it swings back onto its base.
TEST_F(CylinderRestTest, PinStandsStillAndRightsItselfWhenTipped) {
  floor();
  GameObject* pin = scene.createObject("pin");
  pin->transform().setPosition({0, 0.6f, 0});
  cylinder(pin, {0, -0.3f, 0}, 0.25f, 0.6f);
  body(pin)->setMass(0.4f);
  Vec3 settled;
  EXPECT_LT(driftOver(pin, 60, settled), 0.01f);
  EXPECT_NEAR(settled.y, 0.6f, 0.02f);
  EXPECT_GT((pin->transform().rotation() * Vec3(0, 1, 0)).y, 0.9999f);
  pin->transform().setEulerAngles({0, 0, 25});
  pin->transform().setPosition({0, 0.65f, 0});
  steps(150);
  EXPECT_GT((pin->transform().rotation() * Vec3(0, 1, 0)).y, 0.999f);
  EXPECT_NEAR(pin->transform().position().y, 0.6f, 0.02f);
}

}  // namespace
}  // namespace physics_test
