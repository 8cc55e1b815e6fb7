// Stage build speed: every stage of both shipped layouts built once (after a
// warm-up pass that loads the templates), reporting the median and the
// slowest single build in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/XmlSections.h"
#include "engine/platform/EngineTypes.h"
#include "engine/vcam/VcamTypes.h"
#include "src/game/Gcont.h"
#include "src/registry.h"
#include "src/stage/StageBuilder.h"
#include "src/stage/StageId.h"

namespace {

// Times the building of each stage that a layout names, in one scene that stays loaded throughout.
// A benchmark first resets the engine state shared by the whole process, then loads the scene,
// takes the Gcont found in it and gives it the layout. buildAll walks that layout, and the Gcont
// carries the current stage to a new builder each time. Its first call only warms up; the timings
// of the later call are sorted and become the counters.
struct Timing {
  double ms;
  std::string stage;
};

// One pass over every stage; the scene's destroys are processed between builds as a frame end would.
std::vector<Timing> buildAll(eng::Scene& scene, game::Gcont& gc) {
  std::vector<Timing> out;
  int counter = 1;
  for (const std::string& name : gc.xmlDoc->sectionNames()) {
    // A section whose name does not parse as a stage id is passed over and uses up no counter
    // value.
    const auto id = game::StageId::fromElementName(name);
    if (!id) continue;
    gc.tsn = id->text();
    gc.temaN = std::to_string(id->zone);
    // The date callback gives the same day on every call, so nothing derived from it can differ
    // between runs.
    game::StageBuilder builder(gc, [] { return game::StageBuilder::Date{2026, 6, 15}; });
    const auto t0 = std::chrono::steady_clock::now();
    builder.rxml(counter++);
    const auto t1 = std::chrono::steady_clock::now();
    out.push_back({std::chrono::duration<double, std::milli>(t1 - t0).count(), gc.tsn});
    // After t1, so clearing away destroyed objects does not count towards any stage's time.
    scene.processDestroys();
  }
  return out;
}

void BM_BuildEveryStage(benchmark::State& state, const char* sceneFile, const char* layoutFile) {
  eng::registerEngineTypes();
  eng::registerVcamTypes();
  game::registerGameTypes();
  spdlog::set_level(spdlog::level::err);
  eng::Resources::setRoot(std::string(GLINTRUN_SOURCE_DIR) + "/assets");
  eng::playerPrefs().deleteAll();
  eng::Templates::clear();
  eng::SceneLoader::installTemplateLoader(false);
  // The warm-up draws from this seed too, so the measured pass starts from the state the warm-up
  // leaves behind.
  eng::Random::global().reseed(1);

  eng::Scene scene("game");
  eng::Scene::setActive(&scene);
  eng::SceneLoader::loadScene(scene, eng::Resources::path(std::string("scenes/") + sceneFile));
  game::Gcont& gc = *game::Gcont::instance();
  gc.xmlDoc = eng::XmlSections::load(eng::Resources::path(std::string("layout/") + layoutFile));
  buildAll(scene, gc);

  std::vector<Timing> timings;
  for (auto _ : state) timings = buildAll(scene, gc);
  std::sort(timings.begin(), timings.end(), [](const Timing& a, const Timing& b) { return a.ms < b.ms; });
  if (!timings.empty()) {
    state.counters["stages"] = static_cast<double>(timings.size());
    // With 60 stages this is index 30, the upper of the two middle values.
    state.counters["median_ms"] = timings[timings.size() / 2].ms;
    state.counters["max_ms"] = timings.back().ms;
    state.SetLabel("slowest s" + timings.back().stage);
  }
  eng::Scene::setActive(nullptr);
  eng::Templates::clear();
}

BENCHMARK_CAPTURE(BM_BuildEveryStage, run, "game.json", "objPosi.xml")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildEveryStage, arena, "arena.json", "objPosi_arena.xml")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
