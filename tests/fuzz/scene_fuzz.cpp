// libFuzzer target: arbitrary bytes as a scene file and as a template file,
// with every engine and game component type registered and the shipped
// templates at hand. A broken document must end in a DataError; a crash, a
// sanitizer report or any other escaping exception is a finding.
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/core/LoadContext.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/EngineTypes.h"
#include "engine/vcam/VcamTypes.h"
#include "src/registry.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::registerEngineTypes();
  eng::registerVcamTypes();
  game::registerGameTypes();
  spdlog::set_level(spdlog::level::off);
  eng::SceneLoader::installTemplateLoader(false);
  return 0;
}

namespace {

void loadAsScene(const nlohmann::json& doc) {
  eng::Scene scene("fuzz");
  eng::Scene::setActive(&scene);
  try {
    eng::SceneLoader::loadSceneJson(scene, doc, "fuzz.json");
  } catch (const eng::DataError&) {
  }
  scene.processDestroys();
  eng::Scene::setActive(nullptr);
}

void loadAsTemplate(const nlohmann::json& doc) {
  eng::Scene library("fuzz-templates");
  try {
    eng::SceneLoader::loadTemplateJson(library, doc, "fuzz.json");
  } catch (const eng::DataError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const nlohmann::json doc = nlohmann::json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  loadAsScene(doc);
  loadAsTemplate(doc);
  return 0;
}
