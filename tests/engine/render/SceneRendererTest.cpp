// From scene components to the frame the renderer draws: what is collected and
// what is left out, outlines, the environment, scene-file sections, and one
// offscreen screenshot of a scene loaded from data.
#include "OffscreenGl.h"
#include "RenderSceneTest.h"
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/data/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshCombine.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/SceneRenderer.h"

namespace {

using eng::Json;
using eng::RenderFrame;

// What each test builds goes into the inherited `scene` or into engine-wide settings such as
// RenderSettings and SortingLayers. Nothing is handed to the renderer directly, because the
// collecting call takes only the frame to fill.
class SceneRendererTest : public render_test::RenderSceneTest {
protected:
  // With no material given the renderer's slot stays untouched, which is how the tests reach the
  // fallback material. Tests index the frame's items in the order they call this.
  eng::MeshRenderer* cube(const std::string& name, eng::Material* m = nullptr) {
    eng::GameObject* go = scene.createObject(name);
    go->addComponent<eng::MeshFilter>()->setSharedMesh(eng::Assets::get<eng::Mesh>("Cube"));
    auto* r = go->addComponent<eng::MeshRenderer>();
    if (m) r->setSharedMaterial(m);
    return r;
  }
  // Starts from an empty frame every time, so a second call in the same test never counts items
  // left from the first.
  static RenderFrame collect() {
    RenderFrame f;
    eng::SceneRenderer::collect(f);
    return f;
  }
};

// Five renderers are made and four must drop out: one disabled, one on an inactive object, one
// with no mesh filter, and one below an inactive parent.
TEST_F(SceneRendererTest, CollectsOnlyWhatIsShown) {
  cube("shown")->gameObject().setLayer(8);
  cube("disabled")->setEnabled(false);
  cube("inactive")->gameObject().setActive(false);
  scene.createObject("noMesh")->addComponent<eng::MeshRenderer>();
  eng::MeshRenderer* parentHidden = cube("child");
  eng::GameObject* parent = scene.createObject("parent");
  // The child itself stays active and enabled. Only its parent is switched off, so it must be left
  // out because of its ancestor's state.
  parentHidden->transform().setParent(&parent->transform());
  parent->setActive(false);

  const RenderFrame f = collect();
  ASSERT_EQ(f.items.size(), 1u);
  // An object's layer is an index, while the frame carries it as a bit mask: layer 8 becomes 1 <<
  // 8, or 256.
  EXPECT_EQ(f.items[0].layers, 1u << 8);
  EXPECT_TRUE(f.items[0].material.lit);  // no material: the default one
}

TEST_F(SceneRendererTest, SubMeshesPairWithMaterialsInOrder) {
  const eng::MeshData box = eng::primitives::box();
  // The entries point at `box` without owning it, so it has to live until combineMeshes returns.
  // They end in 0 and 1, and the combined mesh comes out with two sub-meshes.
  const std::array entries{eng::CombineEntry{&box, glm::mat4(1), -1, 0},
                           eng::CombineEntry{&box, glm::translate(glm::mat4(1), {2, 0, 0}), -1, 1}};
  eng::MeshRenderer* r = cube("combined");
  r->gameObject().getComponent<eng::MeshFilter>()->setMeshData(
      std::make_shared<const eng::MeshData>(eng::combineMeshes(entries, false)));
  // The renderer keeps plain pointers to these locals, so they must stay alive for both
  // collections below.
  eng::Material red, blue;
  red.setColor({1, 0, 0, 1});
  blue.setColor({0, 0, 1, 1});
  // Position decides the pairing: sub-mesh 0 takes the first material and sub-mesh 1 the second.
  r->sharedMaterials = {&red, &blue};
  RenderFrame f = collect();
  ASSERT_EQ(f.items.size(), 2u);
  EXPECT_EQ(f.items[0].subMesh, 0);
  EXPECT_EQ(f.items[0].material.color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(f.items[1].subMesh, 1);
  EXPECT_EQ(f.items[1].material.color, glm::vec4(0, 0, 1, 1));
  // One material for two sub-meshes draws the first only.
  r->sharedMaterials = {&red};
  EXPECT_EQ(collect().items.size(), 1u);
}

// The outline sits on a parent that has no mesh of its own, so it shows up only through the
// renderer underneath it.
TEST_F(SceneRendererTest, OutlineMarksTheRenderersBelowIt) {
  eng::GameObject* marble = scene.createObject("marble");
  auto* outline = marble->addComponent<eng::Outline>();
  outline->outlineColor = {1, 0.5f, 0, 0.25f};
  cube("body")->transform().setParent(&marble->transform());
  cube("other");
  RenderFrame f = collect();
  ASSERT_EQ(f.items.size(), 2u);
  EXPECT_TRUE(f.items[0].outline);
  EXPECT_EQ(f.items[0].outlineColor, glm::vec4(1, 0.5f, 0, 0.25f));
  EXPECT_FALSE(f.items[1].outline);
  // Disabling the component is enough to lose the outline. The body is still collected as the
  // first item.
  outline->setEnabled(false);
  EXPECT_FALSE(collect().items[0].outline);
}

// The layer outweighs the order within it: "Ui" with its order left alone must still come after
// "Default" with order 30000, so one layer step has to count for more than 30000.
TEST_F(SceneRendererTest, SortingLayersOrderTransparentRenderers) {
  eng::SortingLayers::setNames({"Default", "Ui"});
  eng::MeshRenderer* ui = cube("ui");
  ui->sortingLayerName = "Ui";
  eng::MeshRenderer* plain = cube("plain");
  plain->sortingOrder = 30000;
  eng::log::LogCapture capture;
  // Layer names must match exactly, including case and spaces. An unknown name gives a warning and
  // sort order 0 instead of stopping the collection, and the capture has to exist before collect()
  // runs to catch that warning.
  cube("typo")->sortingLayerName = "UI ";
  const RenderFrame f = collect();
  EXPECT_GT(f.items[0].sortOrder, f.items[1].sortOrder);
  EXPECT_EQ(f.items[2].sortOrder, 0);
  EXPECT_TRUE(capture.contains("unknown sorting layer"));
}

TEST_F(SceneRendererTest, EnvironmentComesFromSettingsAndTheLight) {
  eng::Material sky(eng::ShaderKind::Sky);
  sky.setColor("_TopColor", {0, 0, 1, 1});
  sky.setColor("_SkyTint", {1, 0.5f, 0.5f, 1});
  // The settings refer to a local material, so the skybox is set back to null further down, before
  // `sky` goes out of scope. The checks in between are all EXPECTs, so a failing one doesn't skip
  // that step.
  eng::RenderSettings::setSkybox(&sky);
  eng::RenderSettings::setFog(true);
  eng::RenderSettings::setFogColor({0.1f, 0.2f, 0.3f, 1});
  eng::RenderSettings::setAmbientIntensity(0.5f);
  auto* sun = addTo<eng::Light>("sun");
  // A light shines along its local +Z axis. Turning (0, 0, 1) by 90 degrees about X gives (0, -sin
  // 90, cos 90) = (0, -1, 0), the direction expected below.
  sun->transform().setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));  // straight down
  sun->intensity = 2;

  eng::Environment env = collect().environment;
  EXPECT_TRUE(env.sky);
  EXPECT_EQ(env.skyTop, glm::vec4(0, 0, 1, 1));
  EXPECT_EQ(env.skyTint, glm::vec4(1, 0.5f, 0.5f, 1));
  EXPECT_TRUE(env.fog);
  EXPECT_EQ(env.fogColor, glm::vec4(0.1f, 0.2f, 0.3f, 1));
  EXPECT_EQ(env.ambientIntensity, 0.5f);
  // Compared with a tolerance because the cosine of 90 degrees in floats is not exactly zero.
  EXPECT_NEAR(glm::distance(env.lightDirection, glm::vec3(0, -1, 0)), 0, 1e-5);
  EXPECT_EQ(env.lightIntensity, 2);

  eng::RenderSettings::setSkybox(nullptr);
  // With its only light disabled the scene must report intensity 0, not keep the earlier 2.
  sun->setEnabled(false);
  env = collect().environment;
  EXPECT_FALSE(env.sky);
  EXPECT_EQ(env.lightIntensity, 0);
}

TEST_F(SceneRendererTest, CamerasLinesAndParticlesAreCollected) {
  addTo<eng::Camera>("cam")->depth = 3;
  auto* line = addTo<eng::LineRenderer>("line");
  line->positions = {{0, 0, 0}, {1, 0, 0}};
  // A line needs two points to have any length, so this one must add nothing and the count below
  // stays at 1.
  addTo<eng::LineRenderer>("oneDot")->positions = {{0, 0, 0}};
  auto* fx = addTo<eng::ParticleSystem>("fx");
  fx->burstCount = 3;
  frames(1);
  auto* hidden = addTo<eng::ParticleSystem>("hidden");
  hidden->burstCount = 3;
  // The system is otherwise set up like `fx` and also gets a frame to run, so its absence from the
  // result comes from this flag and not from a lack of particles.
  hidden->rendererEnabled = false;
  frames(1);
  const RenderFrame f = collect();
  ASSERT_EQ(f.cameras.size(), 1u);
  EXPECT_EQ(f.cameras[0].depth, 3);
  EXPECT_EQ(f.lines.size(), 1u);
  ASSERT_EQ(f.particles.size(), 1u);
  // A lower bound, since the burst alone accounts for 3 positions.
  EXPECT_GE(f.particles[0].positions.size(), 3u);
}

TEST_F(SceneRendererTest, SceneFilesSetRenderSettingsAndComponents) {
  const Json doc = Json::parse(R"({
    "renderSettings": {"fog": true, "fogColor": "#808080", "fogStartDistance": 5, "fogEndDistance": 50,
                       "ambientIntensity": 1, "skybox": null},
    "sortingLayers": ["Default", "Ui"],
    "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
       "components": [{"type": "Camera", "fieldOfView": 50, "clearFlags": "SolidColor", "cullingMask": 255}]},
      {"name": "box", "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                     {"type": "MeshRenderer", "material": "Default", "sortingLayerName": "Ui"}]}
    ]})");
  // Loading fills the given scene and also changes engine-wide state: the render settings and the
  // sorting layer list, where "Ui" gets index 1 from its place in the array.
  eng::SceneLoader::loadSceneJson(scene, doc, "render.json");
  ASSERT_NE(eng::Camera::main(), nullptr);
  EXPECT_EQ(eng::Camera::main()->fieldOfView, 50);
  EXPECT_TRUE(eng::RenderSettings::fog());
  EXPECT_EQ(eng::RenderSettings::fogEndDistance(), 50);
  EXPECT_EQ(eng::SortingLayers::index("Ui"), 1);
  const RenderFrame f = collect();
  ASSERT_EQ(f.items.size(), 1u);
  // A cube has 8 corners, but each of the 6 faces keeps its own 4 vertices so that normals stay
  // flat: 6 * 4 = 24.
  EXPECT_EQ(f.items[0].mesh->positions.size(), 24u);
}

TEST_F(SceneRendererTest, BadRenderSettingsNameTheFileAndKey) {
  eng::Scene other("other");
  // Three ways to be wrong: a key that doesn't exist, a colour that can't be read, and a skybox
  // material that can't be found. Each must raise DataError.
  for (const char* section : {R"({"fogg": true})", R"({"fogColor": "grey"})", R"({"skybox": "NoSuchSky"})"}) {
    const Json doc = Json::parse(std::string(R"({"renderSettings": )") + section + R"(, "objects": []})");
    eng::log::LogCapture quiet;
    EXPECT_THROW(eng::SceneLoader::loadSceneJson(other, doc, "broken.json"), eng::DataError) << section;
  }
  EXPECT_FALSE(eng::RenderSettings::fog());  // a failed section leaves the settings alone
}

// The whole path from scene data to pixels.
class SceneScreenshotTest : public render_test::OffscreenGl {
protected:
  eng::Scene scene{"shot"};
  // The base class goes first. Component types have to be registered before the loader meets names
  // like "MeshFilter", and the reset drops settings left by tests run earlier in the same process.
  void SetUp() override {
    OffscreenGl::SetUp();
    render_test::registerRenderTypesOnce();
    eng::Scene::setActive(&scene);
    eng::RenderSettings::reset();
  }
  // Runs before the `scene` member is destroyed, so the active-scene pointer never outlives the
  // scene.
  void TearDown() override { eng::Scene::setActive(nullptr); }
};

// The unrotated camera at z = -10 looks along +Z with +X to the right, so the box at x = -2 lands
// in the left half and the ball at x = 2 in the right.
TEST_F(SceneScreenshotTest, LoadedSceneDrawsRedBoxLeftOfBlueSphere) {
  const Json doc = Json::parse(R"({
    "objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -10],
       "components": [{"type": "Camera", "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0]}]},
      {"name": "sun", "euler": [50, 30, 0], "components": [{"type": "Light"}]},
      {"name": "box", "position": [-2, 0, 0], "components": [{"type": "MeshFilter", "mesh": "Cube"},
                                                              {"type": "MeshRenderer"}]},
      {"name": "ball", "position": [2, 0, 0], "components": [{"type": "MeshFilter", "mesh": "Sphere"},
                                                              {"type": "MeshRenderer"}]}
    ]})");
  eng::SceneLoader::loadSceneJson(scene, doc, "shot.json");
  // Neither object names a material, yet each must end up with its own colour. material()
  // therefore has to give each renderer a separate one, or the second setColor would turn both
  // blue.
  scene.find("box")->getComponent<eng::MeshRenderer>()->material()->setColor({1, 0, 0, 1});
  scene.find("ball")->getComponent<eng::MeshRenderer>()->material()->setColor({0, 0, 1, 1});
  RenderFrame frame;
  eng::SceneRenderer::collect(frame);
  renderer().render(frame);
  const eng::RgbImage img = renderer().captureRgb();
  // The pixel offsets and the middle column 270 below are written for this width, so a different
  // size must stop the test here.
  ASSERT_EQ(img.width, 540);
  long redX = 0, redN = 0, blueX = 0, blueN = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      // Rows are packed with three bytes per pixel: x = 10, y = 2 starts at (2 * 540 + 10) * 3 =
      // 3270.
      const std::uint8_t* p = &img.rgb[(static_cast<std::size_t>(y) * 540 + x) * 3];
      // One strong channel with the other two weak leaves out the black background. Summing x and
      // counting pixels gives the mean column of each shape afterwards.
      if (p[0] > 100 && p[1] < 60 && p[2] < 60) redX += x, ++redN;
      if (p[2] > 100 && p[0] < 60 && p[1] < 60) blueX += x, ++blueN;
    }
  // Besides proving the shape is visible, the minimum count keeps the divisions below from
  // dividing by zero.
  ASSERT_GT(redN, 500);
  ASSERT_GT(blueN, 500);
  EXPECT_LT(redX / redN, 270);
  EXPECT_GT(blueX / blueN, 270);
}

}  // namespace
