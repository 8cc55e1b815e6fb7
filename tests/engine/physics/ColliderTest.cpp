// Collider geometry: bounds under scale and rotation, closest points, capsules,
// and triangle meshes (what they stop, and what they refuse to do).
#include "engine/core/Log.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshData.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using eng::GameObject;

void expectNear(Vec3 got, Vec3 want, float tolerance = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

// A square of two triangles facing +y, `half` units from the centre to each edge.
std::shared_ptr<eng::MeshData> square(float half) {
  auto m = std::make_shared<eng::MeshData>();
  m->positions = {{-half, 0, -half}, {-half, 0, half}, {half, 0, half}, {half, 0, -half}};
  // Winding sets the facing: the edges from vertex 0 to 1 and to 2 cross to +y, and so do those to
  // 2 and to 3. The shared edge 0-2 is the diagonal x = z, which runs under a ball dropped at
  // equal x and z.
  m->indices = {0, 1, 2, 0, 2, 3};
  return m;
}

struct BoundsCase {
  const char* name;
  // Attaches the collider to an object that is already placed; a function lets one table hold
  // different collider types.
  std::function<eng::Collider*(GameObject&)> make;
  Vec3 position, euler, scale;
  Vec3 center, extents;
};

class BoundsTest : public PhysicsTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BoundsTest, CoverTheShapeAsPlaced) {
  const BoundsCase& c = GetParam();
  GameObject* go = scene.createObject("thing");
  go->transform().setPosition(c.position);
  go->transform().setEulerAngles(c.euler);
  go->transform().setLocalScale(c.scale);
  // No step runs before the query, so bounds() has to follow the transform by itself.
  const eng::Bounds b = c.make(*go)->bounds();
  expectNear(b.center, c.center);
  expectNear(b.extents, c.extents);
}

eng::Collider* makeBox(GameObject& go, Vec3 center, Vec3 size) {
  auto* c = go.addComponent<eng::BoxCollider>();
  c->center = center;
  c->size = size;
  return c;
}

// height is measured end to end, caps included: radius 0.5 and height 3 along x give a half length
// of 1.5. direction picks the axis, 0 for x and 1 for y.
eng::Collider* makeCapsule(GameObject& go, float radius, float height, int direction) {
  auto* c = go.addComponent<eng::CapsuleCollider>();
  c->radius = radius;
  c->height = height;
  c->direction = direction;
  return c;
}

// In boxTurnedAndScaled the half size (1, 0.5, 2) scales to (1, 1, 2), the quarter turn about y
// swaps x and z to give (2, 1, 1), and the centre offset of 1 doubles to 2. A capsule of radius 1
// and height 1 has no room for a straight part, so it is bounded like a sphere.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BoundsTest,
    ::testing::Values(
        BoundsCase{"box", [](GameObject& g) { return makeBox(g, {0, 0, 0}, {2, 1, 4}); }, {1, 2, 3}, {0, 0, 0},
                   {1, 1, 1}, {1, 2, 3}, {1, 0.5f, 2}},
        BoundsCase{"boxTurnedAndScaled", [](GameObject& g) { return makeBox(g, {0, 1, 0}, {2, 1, 4}); }, {0, 0, 0},
                   {0, 90, 0}, {1, 2, 1}, {0, 2, 0}, {2, 1, 1}},
        BoundsCase{"sphereTakesTheLargestScale",
                   [](GameObject& g) {
                     // The radius stays at its default of 0.5; a sphere cannot stretch, so the
                     // largest scale, 3, applies on all axes and gives 1.5.
                     auto* c = g.addComponent<eng::SphereCollider>();
                     c->center = {1, 0, 0};
                     return c;
                   },
                   {0, 0, 0}, {0, 0, 0}, {1, 3, 1}, {1, 0, 0}, {1.5f, 1.5f, 1.5f}},
        BoundsCase{"capsuleAlongX", [](GameObject& g) { return makeCapsule(g, 0.5f, 3, 0); }, {0, 1, 0}, {0, 0, 0},
                   {1, 1, 1}, {0, 1, 0}, {1.5f, 0.5f, 0.5f}},
        BoundsCase{"capsuleShorterThanItsCaps", [](GameObject& g) { return makeCapsule(g, 1, 1, 1); }, {0, 0, 0},
                   {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}},
        BoundsCase{"capsuleTippedOver", [](GameObject& g) { return makeCapsule(g, 0.5f, 2, 1); }, {0, 0, 0},
                   {0, 0, 90}, {1, 1, 1}, {0, 0, 0}, {1, 0.5f, 0.5f}},
        BoundsCase{"mesh",
                   [](GameObject& g) {
                     auto* c = g.addComponent<eng::MeshCollider>();
                     // The square lies in xz and the 90 degrees about x turn it upright into xy;
                     // scale 2 makes the half size (2, 2, 0), with no thickness added.
                     c->setMesh(square(1));
                     return c;
                   },
                   {0, 5, 0}, {90, 0, 0}, {2, 2, 2}, {0, 5, 0}, {2, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ClosestPointOnBounds_ClampsToTheBox) {
  GameObject* block = box("block", {0, 0, 0}, {2, 2, 2});
  auto* c = block->getComponent<eng::BoxCollider>();
  expectNear(c->closestPointOnBounds({5, 0.5f, -3}), {1, 0.5f, -1});
  // A point already inside comes back unchanged, not moved out to a face.
  expectNear(c->closestPointOnBounds({0.2f, 0.3f, 0.4f}), {0.2f, 0.3f, 0.4f});
}

TEST_F(PhysicsTest, MeshCollider_StopsABallAndReportsTheContact) {
  GameObject* ground = scene.createObject("ground");
  ground->addComponent<eng::MeshCollider>()->setMesh(square(5));
  listen(ground);
  // x = z puts the ball over the edge both triangles share, yet the contact must be reported once,
  // not once per triangle.
  GameObject* b = ball("ball", {1, 2, 1});
  body(b);
  steps(100);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.02f);
  EXPECT_EQ(count("ground", "ball"), 1);
}

TEST_F(PhysicsTest, MeshCollider_WithoutAMeshTakesTheMeshFilters) {
  GameObject* ground = scene.createObject("ground");
  ground->addComponent<eng::MeshFilter>()->setMeshData(square(5));
  // No setMesh here: the collider has to find the mesh on the MeshFilter of its own object.
  ground->addComponent<eng::MeshCollider>();
  GameObject* b = ball("ball", {1, 2, 1});
  body(b);
  steps(100);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.02f);
}

TEST_F(PhysicsTest, MeshCollider_ReplacedMeshIsUsedFromTheNextStep) {
  auto* mc = scene.createObject("ground")->addComponent<eng::MeshCollider>();
  mc->setMesh(square(5));
  GameObject* b = ball("ball", {0, 0.5f, 0});
  body(b);
  steps(20);
  // A copy, so the mesh in use stays as it is and the change arrives only through setMesh. The
  // ball then settles at -2 + 0.5 = -1.5.
  auto lowered = std::make_shared<eng::MeshData>(*square(5));
  for (glm::vec3& p : lowered->positions) p.y = -2;
  mc->setMesh(lowered);
  steps(60);
  EXPECT_NEAR(b->transform().position().y, -1.5f, 0.02f);
}

struct BadMeshCase {
  const char* name;
  std::shared_ptr<eng::MeshData> mesh;
};

class BadMeshTest : public PhysicsTest, public ::testing::WithParamInterface<BadMeshCase> {};

TEST_P(BadMeshTest, IsReportedAndCollidesWithNothing) {
  // Opened before the mesh is assigned, so the message is caught whether it is logged on
  // assignment or during a step.
  eng::log::LogCapture capture;
  GameObject* ground = scene.createObject("ground");
  ground->addComponent<eng::MeshCollider>()->setMesh(GetParam().mesh);
  GameObject* b = ball("ball", {0, 1, 0});
  body(b);
  steps(50);
  EXPECT_TRUE(capture.contains("cannot collide"));
  EXPECT_LT(b->transform().position().y, -1);
}

std::shared_ptr<eng::MeshData> outOfRange() {
  auto m = square(1);
  // Four vertices allow indices 0 to 3. Only the second triangle is broken, but the ball is
  // expected to fall through the first one too: one bad index rules out the whole mesh.
  m->indices[4] = 17;
  return m;
}

INSTANTIATE_TEST_SUITE_P(Meshes, BadMeshTest,
                         ::testing::Values(BadMeshCase{"none", nullptr},
                                           BadMeshCase{"empty", std::make_shared<eng::MeshData>()},
                                           BadMeshCase{"indexPastTheVertices", outOfRange()}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, MeshCollider_OnADynamicBodyIsLeftOutWithAnError) {
  eng::log::LogCapture capture;
  floor();
  GameObject* lump = scene.createObject("lump");
  lump->transform().setPosition({0, 3, 0});
  lump->addComponent<eng::MeshCollider>()->setMesh(square(1));
  lump->addComponent<eng::SphereCollider>();
  body(lump);
  steps(100);
  EXPECT_TRUE(capture.contains("left out"));
  EXPECT_NEAR(lump->transform().position().y, 0.5f, 0.02f);  // rests on its sphere
}

TEST_F(PhysicsTest, MeshCollider_OnAKinematicBodyPushesDynamicOnes) {
  world->setGravity({0, 0, 0});
  GameObject* paddle = scene.createObject("paddle");
  paddle->transform().setEulerAngles({0, 0, 90});  // the square now stands upright, facing -x
  paddle->addComponent<eng::MeshCollider>()->setMesh(square(2));
  body(paddle, true);
  // The ball comes from +x, behind the face, so the mesh has to stop things from its back as well.
  // Unhindered, 50 steps of 0.02 s at speed 5 would carry it from 3 to -2.
  GameObject* b = ball("ball", {3, 0, 0});
  body(b)->setVelocity({-5, 0, 0});
  listen(b);
  steps(50);
  EXPECT_EQ(count("ball", "paddle"), 1);
  EXPECT_GT(b->transform().position().x, 0.4f);
}

}  // namespace
}  // namespace physics_test
