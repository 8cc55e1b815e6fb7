// libFuzzer target: arbitrary bytes as the stage layout document, read and
// built against a small scene, then cut into course slices as a run's
// loaders do. A crash or a sanitizer report is a finding;
// logged layout errors are the expected answer to garbage.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/XmlSections.h"
#include "engine/platform/EngineTypes.h"
#include "engine/vcam/VcamTypes.h"
#include "src/game/Gcont.h"
#include "src/registry.h"
#include "src/stage/StageBuilder.h"
#include "src/stage/StageId.h"

namespace {

constexpr const char* kScene = R"({"name": "fuzz", "objects": [
  {"name": "eventCon", "components": [{"type": "eventCon", "zones": [0, 12, 37, 62, 87, 112]}]},
  {"name": "Gcont", "components": [{"type": "Gcont"}]},
  {"name": "basic"},
  {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
  {"name": "weather", "children": [{"name": "ETF_Snowfall", "components": [{"type": "ParticleSystem"}]}]}
]})";

// Templates of any name the input picks: an empty root, or a piece with a mesh for the merge paths.
eng::GameObject* fuzzTemplate(std::string_view name, eng::Scene& library) {
  if (name.empty() || name.size() > 12) return nullptr;
  nlohmann::json doc = nlohmann::json::object();
  if (name.front() == 'b')
    doc = nlohmann::json::parse(R"({"components": [{"type": "MeshFilter", "mesh": "Cube"},
                                                   {"type": "MeshRenderer", "material": "Default"}]})");
  eng::GameObject* root = eng::SceneLoader::loadTemplateJson(library, doc, "fuzz.json");
  root->setName(std::string(name));
  return root;
}

struct World {
  std::unique_ptr<eng::Scene> scene;
  World() {
    eng::registerEngineTypes();
    eng::registerVcamTypes();
    game::registerGameTypes();
    spdlog::set_level(spdlog::level::off);
    eng::Templates::setLoader(fuzzTemplate);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World world;
  world.scene = std::make_unique<eng::Scene>("fuzz");
  eng::Scene::setActive(world.scene.get());
  eng::SceneLoader::loadSceneJson(*world.scene, nlohmann::json::parse(kScene), "fuzz.json");
  game::Gcont& gc = *game::Gcont::instance();
  gc.xmlDoc = eng::XmlSections::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");

  // Every stage id the input names, then the empty id.
  std::vector<std::string> ids;
  for (const std::string& name : gc.xmlDoc->sectionNames())
    if (const auto id = game::StageId::fromElementName(name); id && ids.size() < 8) ids.push_back(id->text());
  ids.emplace_back();
  for (const std::string& id : ids) {
    gc.tsn = id;
    gc.temaN = id.substr(0, id.find('-'));
    game::StageBuilder(gc, [] { return game::StageBuilder::Date{2026, 12, 24}; }).rxml(static_cast<int>(size));
    world.scene->processDestroys();
  }
  // A run's course: slices of the zones' stages copied ahead of a loader, all at once as the first stretch is.
  for (float loaderZ : {540.0f, 1080.0f}) {
    gc.fstt = true;
    gc.startRoutine("cModeLoad", gc.cModeLoad(loaderZ));
    world.scene->processDestroys();
  }
  eng::Scene::setActive(nullptr);
  world.scene.reset();
  return 0;
}
