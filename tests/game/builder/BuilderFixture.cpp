/*
 * Puts the engine's global state into a known condition and assembles a small world in which one
 * stage build at a time can be checked. SetUp clears clocks, routines, preferences and counters
 * first, then installs the template loader, then loads the scene and gives the controller its
 * layout, text object and skies. build() only sets the stage id and theme on that controller and
 * runs the builder directly, so results can be read as soon as it returns. Objects destroyed by a
 * build stay readable until endFrame() processes them.
 */
#include "BuilderFixture.h"

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/RenderSettings.h"
#include "src/registry.h"

namespace buildertest {
namespace {

const std::string kFixtures = std::string(GLINTRUN_TEST_DATA) + "/game/builder/fixtures/";

// The material name is spliced into the JSON text unescaped, so it must hold no quote or
// backslash.
nlohmann::json piece(const char* material) {
  return nlohmann::json::parse(R"({"components": [{"type": "MeshFilter", "mesh": "Cube"},
                                                  {"type": "MeshRenderer", "material": ")" +
                               std::string(material) + "\"}]}");
}

// The transparent comparator std::less<> lets the loader look up a string_view without making a
// std::string first.
const std::map<std::string, nlohmann::json, std::less<>>& fixtureTemplates() {
  static const std::map<std::string, nlohmann::json, std::less<>> t = {
      {"ground", nlohmann::json::object()},
      {"groundLong", nlohmann::json::object()},
      {"dual", nlohmann::json::object()},
      {"marble", nlohmann::json::object()},
      {"mb_test", nlohmann::json::object()},
      {"block", piece("block_meadow")},
      {"blockB", piece("block_ice")},
      {"ms", piece("block_meadow")},
      {"rr_Car", nlohmann::json::parse(R"({"components": [{"type": "Animator", "enabled": false}],
                                           "children": [{"name": "rider", "components": [{"type": "balls"}]},
                                                        {"name": "body"}]})")},
  };
  return t;
}

// The asset store takes the material over by move, and the caller keeps a plain pointer. The tint
// starts white, so a test can tell a colour written by the build.
eng::Material* skyMaterial(const std::string& name, const char* tintProperty) {
  auto m = std::make_unique<eng::Material>(eng::ShaderKind::Sky);
  m->setColor(tintProperty, eng::Color(1, 1, 1));
  return eng::Assets::add<eng::Material>(name, std::move(m));
}

}  // namespace

void resetBuilderWorld(uint64_t seed) {
  // The static initialiser runs on the first call only, so types are registered once per process
  // however many tests reset the world.
  static const bool registered = [] {
    eng::registerEngineTypes();
    game::registerGameTypes();
    return true;
  }();
  (void)registered;
  eng::Resources::setRoot(std::string(GLINTRUN_SOURCE_DIR) + "/assets");
  eng::Time::reset();
  eng::FrameLoop::instance().reset();
  eng::RoutineScheduler::instance().clear();
  eng::Random::global().reseed(seed);
  eng::playerPrefs().deleteAll();
}

void BuilderTest::SetUp() {
  resetBuilderWorld(7);
  eng::RenderSettings::reset();
  // These counters are static and outlive the scene. A stage with an unfinished merge group leaves
  // childcount at 2, which would otherwise carry into the next test.
  game::Gcont::childNumber = 0;
  game::Gcont::childcount = 0;

  eng::Templates::clear();
  eng::Templates::setLoader([](std::string_view name, eng::Scene& library) -> eng::GameObject* {
    const auto& all = fixtureTemplates();
    const auto it = all.find(name);
    // An unknown name yields null, which is how a test gets a missing template such as
    // "mb_missing".
    if (it == all.end()) return nullptr;
    eng::GameObject* root = eng::SceneLoader::loadTemplateJson(library, it->second, std::string(name) + ".json");
    root->setName(std::string(name));
    return root;
  });

  scene = std::make_unique<eng::Scene>("builder");
  eng::Scene::setActive(scene.get());
  eng::SceneLoader::loadScene(*scene, kFixtures + "scene.json");
  gc().xmlDoc = eng::XmlSections::load(kFixtures + "layout.xml");
  ASSERT_TRUE(gc().xmlDoc->ok()) << gc().xmlDoc->error().message();
  gc().warpn = at("warpUi/n");

  skies[0] = skyMaterial("test_sky_day", "_Tint");
  skies[1] = skyMaterial("test_sky_night", "_SkyTint");
  skies[2] = skyMaterial("test_sky_sunset", "_Tint");
  gc().skyboxm = {skies[0], skies[1], skies[2]};
}

void BuilderTest::TearDown() {
  // Routines started on the scene's objects are dropped before those objects are freed.
  eng::RoutineScheduler::instance().clear();
  scene.reset();
  eng::Scene::setActive(nullptr);
  eng::Templates::clear();
  eng::Templates::setLoader({});
}

void BuilderTest::build(const std::string& tsn, int stgN) {
  gc().tsn = tsn;
  // The theme is the part before the dash: "999-0" gives "999". An id without a dash, the empty
  // one included, gives "0".
  const size_t dash = tsn.find('-');
  gc().temaN = dash == std::string::npos ? "0" : tsn.substr(0, dash);
  // The date is read through a callback, so a test may change today at any point before the build.
  game::StageBuilder(gc(), [this] { return today; }).rxml(stgN);
}

void BuilderTest::endFrame() { scene->processDestroys(); }

int BuilderTest::builtNamed(const std::string& name, eng::GameObject* under) {
  int n = 0;
  // Looks at direct children only. Destroyed objects stay in the list until the frame ends, so
  // they have to be filtered out here.
  for (eng::Transform* ch : (under ? under : &basic())->transform().children())
    if (ch->gameObject().name() == name && !ch->gameObject().destroyed()) ++n;
  return n;
}

}  // namespace buildertest
