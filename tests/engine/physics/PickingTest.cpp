// Picking: the ray from a camera through a screen point finds the nearest
// collider, triggers included, for both projections.
#include "engine/physics/Picking.h"
#include "engine/render/CameraMath.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::GameObject;

// Both conversions in the test use this size, so the pixel made from the aim point turns back into
// a ray through that same point.
constexpr glm::ivec2 kScreen{540, 960};

// What happens to the near box before the pick. NearIsTrigger acts when the box is created, the
// others after the world has stepped.
enum class Twist { None, NearIsTrigger, NearDisabled, NearIgnoresRays, NearMovedAway, NearIsPartOfABody };

struct PickCase {
  const char* name;
  eng::Projection projection;
  Vec3 aim;  // the world point whose pixel is pressed
  Twist twist;
  const char* expected;  // null: nothing is hit
};

class PickingTest : public PhysicsTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(PickingTest, FindsTheNearestColliderUnderThePixel) {
  const PickCase& c = GetParam();
  GameObject* nearBox = box("near", {0, 0, 0}, {1, 1, 1}, c.twist == Twist::NearIsTrigger);
  box("far", {0, 0, 5}, {3, 3, 3});
  // The twists below come after this step and no other step follows, so the pick has to notice a
  // disabled, moved, relayered or reparented collider by itself.
  world->step();
  switch (c.twist) {
    case Twist::NearDisabled: nearBox->getComponent<eng::BoxCollider>()->setEnabled(false); break;
    case Twist::NearIgnoresRays: nearBox->setLayer(2); break;
    case Twist::NearMovedAway: nearBox->transform().setPosition({0, 10, 0}); break;
    case Twist::NearIsPartOfABody: {
      GameObject* holder = scene.createObject("holder");
      holder->transform().setPosition({0, 0, 0.25f});
      // Lifted to y = 3, off the ray that runs along y = 0, so only the near box can answer for
      // the body.
      holder->addComponent<eng::SphereCollider>()->center = {0, 3, 0};
      body(holder)->setUseGravity(false);
      // The box keeps its world place when it gets a parent: its front face is still expected at z
      // = -0.5 although the holder stands at z = 0.25. The hit must also name the box, not the
      // holder that carries the body.
      nearBox->transform().setParent(&holder->transform());
      break;
    }
    default: break;
  }

  eng::CameraView cam;
  cam.projection = c.projection;
  cam.position = {0, 0, -10};
  const glm::vec3 screen = eng::worldToScreenPoint(cam, kScreen, c.aim);
  const eng::Ray ray = eng::screenPointToRay(cam, kScreen, {screen.x, screen.y});
  const auto hit = eng::pickCollider(ray.origin, ray.direction);

  if (!c.expected) {
    EXPECT_FALSE(hit.has_value());
    return;
  }
  ASSERT_TRUE(hit.has_value());
  ASSERT_TRUE(hit->collider);
  EXPECT_EQ(hit->collider->name(), c.expected);
  // Position minus half the depth: 0 - 0.5 for the near box, 5 - 1.5 for the far one.
  const float frontFace = std::string(c.expected) == "near" ? -0.5f : 3.5f;
  EXPECT_NEAR(hit->point.z, frontFace, 1e-3f);
  EXPECT_NEAR(hit->distance, glm::length(hit->point - ray.origin), 1e-3f);
  // The rays travel towards +z, so the face they meet looks back along -z.
  EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
}

using P = eng::Projection;
// In perspectiveBesideNear the ray runs from z = -10 to x = 1.2 at z = 5. It passes the near box
// at x = 1.2 * 9.5 / 15 = 0.76, outside its half width of 0.5, and meets the far face at 1.2 *
// 13.5 / 15 = 1.08, inside 1.5.
INSTANTIATE_TEST_SUITE_P(
    Rays, PickingTest,
    ::testing::Values(PickCase{"perspectiveCentre", P::Perspective, {0, 0, 0}, Twist::None, "near"},
                      PickCase{"perspectiveBesideNear", P::Perspective, {1.2f, 0, 5}, Twist::None, "far"},
                      PickCase{"perspectiveMiss", P::Perspective, {0, 4, 5}, Twist::None, nullptr},
                      PickCase{"orthographicCentre", P::Orthographic, {0, 0, 0}, Twist::None, "near"},
                      // Parallel rays: beside the near box here means beside it everywhere.
                      PickCase{"orthographicBesideNear", P::Orthographic, {0.8f, 0, 0}, Twist::None, "far"},
                      PickCase{"orthographicMiss", P::Orthographic, {0, 2, 0}, Twist::None, nullptr},
                      PickCase{"triggersArePickable", P::Perspective, {0, 0, 0}, Twist::NearIsTrigger, "near"},
                      PickCase{"disabledIsSkipped", P::Perspective, {0, 0, 0}, Twist::NearDisabled, "far"},
                      PickCase{"ignoreRaycastLayer", P::Perspective, {0, 0, 0}, Twist::NearIgnoresRays, "far"},
                      PickCase{"movedSinceTheStep", P::Perspective, {0, 0, 0}, Twist::NearMovedAway, "far"},
                      PickCase{"partOfABody", P::Perspective, {0, 0, 0}, Twist::NearIsPartOfABody, "near"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, Raycast_CanLeaveTriggersOutAndStopsAtItsLength) {
  box("veil", {0, 0, 2}, {4, 4, 0.1f}, true);
  box("wall", {0, 0, 6}, {4, 4, 1});
  const auto solidOnly = world->raycast({0, 0, 0}, {0, 0, 1}, 100, false);
  ASSERT_TRUE(solidOnly);
  EXPECT_EQ(solidOnly->collider->name(), "wall");
  EXPECT_NEAR(solidOnly->distance, 5.5f, 1e-3f);
  // The wall's front face is at 6 - 0.5 = 5.5, beyond a length of 5, and the veil at z = 2 is a
  // trigger and left out.
  EXPECT_FALSE(world->raycast({0, 0, 0}, {0, 0, 1}, 5, false));
  // A zero direction gives no hit rather than an error.
  EXPECT_FALSE(world->raycast({0, 0, 0}, {0, 0, 0}));
}

}  // namespace
}  // namespace physics_test
