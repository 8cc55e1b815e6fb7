// The Camera component: which camera is main, conversions placed by the object's
// transform and the screen size, and the reflected names data, the script driver
// and the virtual-camera brain use.
#include <functional>

#include "RenderSceneTest.h"
#include "engine/core/LoadContext.h"
#include "engine/render/Camera.h"

namespace {

using eng::Camera;
using eng::Json;

class CameraComponentTest : public render_test::RenderSceneTest {
protected:
  // Tagged as the main camera unless told otherwise; pass "Untagged" for a camera that
  // Camera::main() should pass over.
  Camera* tagged(const std::string& name, const std::string& tag = "MainCamera") {
    Camera* c = addTo<Camera>(name);
    c->gameObject().setTag(tag);
    return c;
  }
};

// One change made to a pair of cameras, of which only the first starts with the main tag, and the
// camera that should be main afterwards.
struct MainCase {
  const char* name;
  std::function<void(Camera& main, Camera& other)> change;
  const char* expected;  // object name of Camera::main(), or "" for none
  friend void PrintTo(const MainCase& c, std::ostream* os) { *os << c.name; }
};

class MainCameraTest : public CameraComponentTest, public testing::WithParamInterface<MainCase> {};

TEST_P(MainCameraTest, IsTheEnabledCameraOnAnActiveTaggedObject) {
  Camera* main = tagged("main");
  Camera* other = tagged("other", "Untagged");
  GetParam().change(*main, *other);
  Camera* found = Camera::main();
  // An empty name stands for no main camera, so the pointer itself is checked and never
  // dereferenced.
  if (*GetParam().expected == '\0') {
    EXPECT_EQ(found, nullptr);
  } else {
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), GetParam().expected);
  }
}

// The retagged case shows that the tag is followed after creation, not fixed when the camera is
// added. The destroyed case runs processDestroys itself because no frame loop does it here.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainCameraTest,
    testing::Values(MainCase{"asBuilt", [](Camera&, Camera&) {}, "main"},
                    MainCase{"disabled", [](Camera& m, Camera&) { m.setEnabled(false); }, ""},
                    MainCase{"reenabled", [](Camera& m, Camera&) { m.setEnabled(false), m.setEnabled(true); }, "main"},
                    MainCase{"objectInactive", [](Camera& m, Camera&) { m.gameObject().setActive(false); }, ""},
                    MainCase{"retagged", [](Camera& m, Camera& o) { m.gameObject().setTag("Untagged"), o.gameObject().setTag("MainCamera"); },
                             "other"},
                    MainCase{"destroyed", [](Camera& m, Camera&) { eng::destroy(&m.gameObject()); eng::Scene::active().processDestroys(); },
                             ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraComponentTest, OtherScenesDoNotCount) {
  eng::Scene elsewhere("elsewhere");
  eng::Scene::setActive(&elsewhere);
  elsewhere.createObject("cam")->addComponent<Camera>()->gameObject().setTag("MainCamera");
  // Back to the fixture's scene before the lookups, so the tagged camera now belongs to an
  // inactive scene. It also keeps the active scene from pointing at the local one when that goes
  // out of scope.
  eng::Scene::setActive(&scene);
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraComponentTest, ConversionsUseTheTransformAndTheScreen) {
  Camera* cam = tagged("cam");
  cam->transform().setPosition({5, 0, 0});
  cam->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // looks along +x
  eng::Screen::setSize({200, 100});
  // The point is 15 - 5 = 10 ahead of the camera on its axis, so it lands in the middle of the 200
  // by 100 screen at depth 10. The way back at depth 4 gives x = 5 + 4 = 9.
  const eng::Vec3 s = cam->worldToScreenPoint({15, 0, 0});
  EXPECT_NEAR(s.x, 100, 1e-3);
  EXPECT_NEAR(s.y, 50, 1e-3);
  EXPECT_NEAR(s.z, 10, 1e-4);
  const eng::Vec3 w = cam->screenToWorldPoint({100, 50, 4});
  EXPECT_NEAR(glm::distance(w, eng::Vec3(9, 0, 0)), 0, 1e-4);
  EXPECT_NEAR(cam->aspect(), 2.0f, 1e-6);
}

TEST_F(CameraComponentTest, OrthographicScreenToWorldAtDepthZeroLandsOnTheCameraPlane) {
  Camera* cam = tagged("inputCamera", "Untagged");
  cam->orthographic = true;
  // Half the visible height, so the view is 20 units tall.
  cam->orthographicSize = 10;
  cam->transform().setPosition({0, 20, 0});
  cam->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));  // straight down
  // 960 px tall shows 20 units: 48 px per unit; screen right is world +x, screen up world +z.
  const eng::Vec3 w = cam->screenToWorldPoint({270 + 96, 480 + 48, 0});
  // 96 px right of the centre is 2 units along x and 48 px up is 1 unit along z. Depth 0 adds
  // nothing along the view direction, so y stays at the camera's 20.
  EXPECT_NEAR(glm::distance(w, eng::Vec3(2, 20, 1)), 0, 1e-4);
}

TEST_F(CameraComponentTest, DriverReachesWorldToScreenPointByReflection) {
  Camera* cam = tagged("cam");
  cam->transform().setPosition({0, 0, -10});
  const eng::MethodInfo* m = eng::TypeRegistry::get<Camera>().method("worldToScreenPoint");
  ASSERT_NE(m, nullptr);
  // The outer array is the argument list and the inner one the single vector argument. The vector
  // result comes back as a JSON array too.
  const Json out = m->invoke(*cam, Json::array({Json::array({0, 0, 0})}));
  ASSERT_TRUE(out.is_array());
  // The origin is 10 straight ahead, so it shows at the centre of the 540 by 960 screen.
  EXPECT_NEAR(out[0].get<float>(), 270, 1e-3);
  EXPECT_NEAR(out[1].get<float>(), 480, 1e-3);
  EXPECT_NEAR(out[2].get<float>(), 10, 1e-4);
}

TEST_F(CameraComponentTest, FieldsReadFromData) {
  Camera* cam = tagged("cam");
  const eng::TypeInfo& type = eng::TypeRegistry::get<Camera>();
  eng::LoadContext ctx;
  // Values pass through the reflected setters as JSON, the form scene data has: enums by name,
  // colours as hex strings with alpha last, masks as plain integers.
  type.field("fieldOfView")->set(*cam, 75, ctx);
  type.field("clearFlags")->set(*cam, "SolidColor", ctx);
  type.field("backgroundColor")->set(*cam, "#FF000080", ctx);
  type.field("cullingMask")->set(*cam, 1 << 14, ctx);
  EXPECT_EQ(cam->fieldOfView, 75);
  EXPECT_EQ(cam->clearFlags, eng::CameraClearFlags::SolidColor);
  // Reads back as the name, not the number, so a value that was read can be set again.
  EXPECT_EQ(type.field("clearFlags")->get(*cam), "SolidColor");
  // The view carries the settings in the renderer's own types: SolidColor becomes ClearMode::Color
  // and the mask is compared as unsigned.
  const eng::CameraView v = cam->view();
  EXPECT_EQ(v.clear, eng::ClearMode::Color);
  EXPECT_EQ(v.cullingMask, 1u << 14);
  EXPECT_NEAR(v.backgroundColor.x, 1.0f, 1e-6);
  // An unknown name and a number that matches no flag must both throw instead of leaving a
  // meaningless enum value in the camera.
  EXPECT_THROW(type.field("clearFlags")->set(*cam, "Fog", ctx), eng::DataError);
  EXPECT_THROW(type.field("clearFlags")->set(*cam, 9, ctx), eng::DataError);
}

}  // namespace
