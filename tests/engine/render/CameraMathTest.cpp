// Camera maths in the engine's left-handed space: what is right of the camera is
// right on screen, depth is the distance along the camera's forward, and screen
// and world conversions invert each other for both projections and any viewport.
#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/CameraMath.h"

namespace {

using eng::CameraView;
using eng::Projection;

constexpr glm::ivec2 kScreen{540, 960};

glm::quat yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
glm::quat pitch(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)); }

CameraView camera(Projection projection, glm::vec3 position = glm::vec3(0), glm::quat rotation = glm::quat(1, 0, 0, 0)) {
  CameraView c;
  c.projection = projection;
  c.position = position;
  c.rotation = rotation;
  return c;
}

void expectNear(glm::vec3 got, glm::vec3 want, float tolerance) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

struct ProjectionCase {
  const char* name;
  CameraView camera;
  glm::vec3 world;
  glm::vec3 screen;  // expected pixel x, y (origin bottom-left) and depth
  friend void PrintTo(const ProjectionCase& c, std::ostream* os) { *os << c.name; }
};

class WorldToScreenTest : public testing::TestWithParam<ProjectionCase> {};

TEST_P(WorldToScreenTest, LandsWhereTheConventionSays) {
  expectNear(eng::worldToScreenPoint(GetParam().camera, kScreen, GetParam().world), GetParam().screen, 0.05f);
}

// Vertical fov 60: at depth d the view is 2 d tan 30 tall; 960 px over that height.
const float kPxPerUnitAt10 = 480.0f / (10.0f * 0.57735027f);

INSTANTIATE_TEST_SUITE_P(
    Points, WorldToScreenTest,
    testing::Values(
        ProjectionCase{"centre", camera(Projection::Perspective), {0, 0, 10}, {270, 480, 10}},
        ProjectionCase{"rightIsRight", camera(Projection::Perspective), {1, 0, 10}, {270 + kPxPerUnitAt10, 480, 10}},
        ProjectionCase{"upIsUp", camera(Projection::Perspective), {0, 1, 10}, {270, 480 + kPxPerUnitAt10, 10}},
        // +90 about y turns the forward +z to +x.
        ProjectionCase{"yawedRight", camera(Projection::Perspective, {0, 0, 0}, yaw(90)), {10, 0, 0}, {270, 480, 10}},
        // Then the old +z side is on the camera's left.
        ProjectionCase{"yawedLeftSide", camera(Projection::Perspective, {0, 0, 0}, yaw(90)), {10, 0, 1},
                       {270 - kPxPerUnitAt10, 480, 10}},
        // +90 about x turns the forward down.
        ProjectionCase{"pitchedDown", camera(Projection::Perspective, {0, 5, 0}, pitch(90)), {0, -5, 0},
                       {270, 480, 10}},
        ProjectionCase{"behindHasNegativeDepth", camera(Projection::Perspective, {0, 0, 5}), {0, 0, 0},
                       {270, 480, -5}},
        // Orthographic size 5 is half the height: 96 px per unit on 960 px.
        ProjectionCase{"orthoRight", camera(Projection::Orthographic), {2, -1, 7}, {270 + 192, 480 - 96, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RoundTripCase {
  const char* name;
  CameraView camera;
  friend void PrintTo(const RoundTripCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenRoundTripTest : public testing::TestWithParam<RoundTripCase> {};

TEST_P(ScreenRoundTripTest, ScreenToWorldToScreen) {
  const CameraView& cam = GetParam().camera;
  for (const glm::vec3 screen : {glm::vec3(10, 20, 3), glm::vec3(500, 900, 40), glm::vec3(300, 100, 0.5f)}) {
    const glm::vec3 world = eng::screenToWorldPoint(cam, kScreen, screen);
    expectNear(eng::worldToScreenPoint(cam, kScreen, world), screen, 0.01f);
    // Depth is the distance along the camera's forward.
    EXPECT_NEAR(glm::dot(world - cam.position, cam.rotation * glm::vec3(0, 0, 1)), screen.z, 1e-3f);
  }
}

TEST_P(ScreenRoundTripTest, RayPassesThroughThePixelAtEveryDepth) {
  const CameraView& cam = GetParam().camera;
  const eng::Ray ray = eng::screenPointToRay(cam, kScreen, {123, 456});
  EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  for (float t : {0.0f, 5.0f, 50.0f}) {
    const glm::vec3 s = eng::worldToScreenPoint(cam, kScreen, ray.origin + ray.direction * t);
    EXPECT_NEAR(s.x, 123.0f, 0.02f);
    EXPECT_NEAR(s.y, 456.0f, 0.02f);
  }
}

CameraView withViewport(CameraView c, glm::vec4 viewport) {
  c.viewport = viewport;
  return c;
}

CameraView withFov(CameraView c, float fov) {
  c.fieldOfView = fov;
  c.orthographicSize = fov / 10.0f;
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, ScreenRoundTripTest,
    testing::Values(RoundTripCase{"perspective", camera(Projection::Perspective, {1, 2, 3}, yaw(30) * pitch(20))},
                    RoundTripCase{"orthographic", camera(Projection::Orthographic, {0, 10, 0}, pitch(90))},
                    RoundTripCase{"perspectiveViewport",
                                  withViewport(camera(Projection::Perspective, {0, 1, -10}), {0.5f, 0.25f, 0.5f, 0.5f})},
                    RoundTripCase{"orthoViewport", withViewport(withFov(camera(Projection::Orthographic), 30),
                                                                {0.1f, 0, 0.3f, 1})},
                    RoundTripCase{"wideFov", withFov(camera(Projection::Perspective, {0, 0, 0}, yaw(-135)), 82)}),
    [](const auto& info) { return std::string(info.param.name); });

// The renderer draws with projection * view; picking uses worldToScreenPoint. They
// must agree or clicks miss what is drawn.
TEST(CameraMath, MatricesAgreeWithWorldToScreen) {
  CameraView cam = camera(Projection::Perspective, {3, 4, -8}, yaw(-20) * pitch(15));
  const glm::mat4 viewProj = eng::projectionMatrixGl(cam, 540.0f / 960.0f) * eng::viewMatrixGl(cam);
  for (const glm::vec3 p : {glm::vec3(0), glm::vec3(5, -2, 10), glm::vec3(-4, 6, 3)}) {
    const glm::vec4 clip = viewProj * glm::vec4(p, 1);
    const glm::vec3 s = eng::worldToScreenPoint(cam, kScreen, p);
    EXPECT_NEAR((clip.x / clip.w + 1) * 270, s.x, 0.01f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 480, s.y, 0.01f);
    EXPECT_NEAR(clip.w, s.z, 1e-4f);
  }
}

TEST(CameraMath, ViewMatrixFlipsOnlyZ) {
  const CameraView cam = camera(Projection::Perspective, {1, 2, 3});
  const glm::vec4 eye = eng::viewMatrixGl(cam) * glm::vec4(2, 4, 8, 1);
  EXPECT_EQ(glm::vec3(eye), glm::vec3(1, 2, -5));
}

TEST(CameraMath, PixelRectRoundsAndNeverCollapses) {
  CameraView cam;
  cam.viewport = {0.5f, 0.25f, 0.5f, 0.5f};
  EXPECT_EQ(eng::pixelRect(cam, kScreen), glm::ivec4(270, 240, 270, 480));
  cam.viewport = {0.9f, 0.9f, 0.5f, 0.5f};  // runs off the screen: clipped
  EXPECT_EQ(eng::pixelRect(cam, kScreen), glm::ivec4(486, 864, 54, 96));
  cam.viewport = {0, 0, 0, 0};
  EXPECT_EQ(eng::pixelRect(cam, kScreen), glm::ivec4(0, 0, 1, 1));
  EXPECT_EQ(eng::pixelRect(cam, {0, 0}), glm::ivec4(0, 0, 1, 1));
}

TEST(CameraMath, DegenerateSettingsStayFinite) {
  CameraView cam;
  cam.fieldOfView = 0;
  cam.nearClip = 0;
  cam.farClip = 0;
  const glm::vec3 s = eng::worldToScreenPoint(cam, {0, 0}, {1, 1, 1});
  EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y) && std::isfinite(s.z));
}

}  // namespace
