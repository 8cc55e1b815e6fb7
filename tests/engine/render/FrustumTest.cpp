// Bounding spheres against a camera's view: inside, wholly outside each side, and
// straddling an edge or the near plane (drawn, as GL clips them); spheres carried
// by a model matrix.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CameraMath.h"
#include "engine/render/Frustum.h"

namespace {

using eng::BoundingSphere;

// A square view from the origin along +z, 90 degrees high, near 1 and far 100: at
// depth z the view spans -z..z across and up.
eng::Frustum squareView(eng::Projection projection = eng::Projection::Perspective) {
  eng::CameraView c;
  c.projection = projection;
  c.fieldOfView = 90.0f;
  c.orthographicSize = 5.0f;
  c.nearClip = 1.0f;
  c.farClip = 100.0f;
  return eng::Frustum(eng::projectionMatrixGl(c, 1.0f) * eng::viewMatrixGl(c));
}

struct SphereCase {
  std::string name;
  BoundingSphere sphere;
  bool shown;
};

class PerspectiveFrustumTest : public testing::TestWithParam<SphereCase> {};

TEST_P(PerspectiveFrustumTest, HidesOnlySpheresWhollyOutside) {
  EXPECT_EQ(squareView().mayShow(GetParam().sphere), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerspectiveFrustumTest,
    testing::Values(SphereCase{"centred", {{0, 0, 10}, 1}, true},
                    SphereCase{"behindTheCamera", {{0, 0, -10}, 1}, false},
                    SphereCase{"pastTheFarPlane", {{0, 0, 103}, 2}, false},
                    SphereCase{"straddlingTheFarPlane", {{0, 0, 101}, 2}, true},
                    SphereCase{"wellToTheRight", {{14, 0, 10}, 1}, false},
                    SphereCase{"wellToTheLeft", {{-14, 0, 10}, 1}, false},
                    SphereCase{"wellAbove", {{0, 14, 10}, 1}, false},
                    SphereCase{"wellBelow", {{0, -14, 10}, 1}, false},
                    // Centre 0.5 past the right edge (x = 10 at depth 10), whose plane is
                    // 0.35 away from it: a radius of 0.5 reaches in, 0.3 does not.
                    SphereCase{"centreOutsideButReachingIn", {{10.5f, 0, 10}, 0.5f}, true},
                    SphereCase{"centreOutsideNotReachingIn", {{10.5f, 0, 10}, 0.3f}, false},
                    SphereCase{"aroundTheCamera", {{0, 0, 0}, 3}, true},
                    SphereCase{"straddlingTheNearPlane", {{0, 0, 0.5f}, 0.6f}, true},
                    SphereCase{"notFinite", {{0, 0, std::numeric_limits<float>::quiet_NaN()}, 1}, true}),
    [](const auto& info) { return info.param.name; });

TEST(OrthographicFrustum, SidesAreParallel) {
  const eng::Frustum f = squareView(eng::Projection::Orthographic);
  // Five units either side at every depth.
  EXPECT_TRUE(f.mayShow({{4.5f, 0, 90}, 0.1f}));
  EXPECT_FALSE(f.mayShow({{5.5f, 0, 2}, 0.1f}));
  EXPECT_TRUE(f.mayShow({{5.5f, 0, 2}, 0.6f}));
  EXPECT_FALSE(f.mayShow({{0, -6, 50}, 0.5f}));
}

TEST(BoundingSphere, CoversTheBoundsAndFollowsTheModel) {
  const BoundingSphere local = eng::boundingSphere({{-1, -2, -2}, {1, 2, 2}});
  EXPECT_EQ(local.centre, glm::vec3(0));
  EXPECT_FLOAT_EQ(local.radius, 3.0f);

  const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1), {5, 0, 1}), {1, 0.5f, 2});
  const BoundingSphere moved = eng::transformed(eng::boundingSphere({{0, 0, 0}, {2, 2, 2}}), model);
  EXPECT_FLOAT_EQ(moved.centre.x, 6.0f);
  EXPECT_FLOAT_EQ(moved.centre.y, 0.5f);
  EXPECT_FLOAT_EQ(moved.centre.z, 3.0f);
  // Scaled by the largest axis, so the stretched corners stay inside.
  EXPECT_FLOAT_EQ(moved.radius, std::sqrt(3.0f) * 2.0f);
}

}  // namespace
