// Frame, instantiate and look-up costs of the engine core.
#include <benchmark/benchmark.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {
using eng::GameObject;

// Each benchmark here makes its own World, which resets the shared clock, frame loop and routine
// scheduler and makes its scene the active one, so none inherits state from the one before.
// Spinner is the smallest useful load: one addition per update, plus a routine that can be started
// separately. The frame and look-up benchmarks fill the scene with populate, while the instantiate
// benchmark copies a template kept in a second scene.
class Spinner : public eng::Component {
public:
  float angle = 0;
  static void reflect(eng::TypeBuilder<Spinner>& b) { b.field("angle", &Spinner::angle); }
  void update() override { angle += eng::Time::deltaTime(); }
  eng::Routine tick() {
    // Never finishes by itself, so a started routine is still waiting in every measured frame.
    for (;;) co_await eng::waitNextFrame();
  }
};

struct World {
  eng::Scene scene{"bench"};
  World() {
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::RoutineScheduler::instance().clear();
    eng::Scene::setActive(&scene);
  }
  ~World() {
    // Runs before the scene member is destroyed, so routines are dropped while their components
    // still exist.
    eng::RoutineScheduler::instance().clear();
    eng::Scene::setActive(nullptr);
  }
  // 2000 objects in 100 groups of 20, named uniquely.
  void populate(int routines) {
    for (int g = 0; g < 100; ++g) {
      GameObject* group = scene.createObject("group" + std::to_string(g));
      for (int i = 0; i < 19; ++i) {
        GameObject* o = scene.createObject("obj" + std::to_string(g) + "_" + std::to_string(i), &group->transform());
        auto* s = o->addComponent<Spinner>();
        // 200 routines cover the 19 children of groups 0 to 9, which makes 190, and the first 10
        // of group 10.
        if (routines > 0) {
          s->startRoutine("tick", s->tick());
          --routines;
        }
      }
      group->addComponent<Spinner>();
    }
  }
};

void BM_Frame2000Objects200Routines(benchmark::State& state) {
  World w;
  w.populate(200);
  eng::FrameLoop::instance().runFrame(1 / 60.0f);
  for (auto _ : state) eng::FrameLoop::instance().runFrame(1 / 60.0f);
}
BENCHMARK(BM_Frame2000Objects200Routines)->Unit(benchmark::kMicrosecond);

void BM_InstantiateDestroy20ObjectTemplate(benchmark::State& state) {
  World w;
  eng::Scene library("lib", false);
  GameObject* root = library.createObject("tpl");
  for (int i = 0; i < 19; ++i) library.createObject("part" + std::to_string(i), &root->transform())->addComponent<Spinner>();
  for (auto _ : state) {
    GameObject* copy = w.scene.instantiate(*root);
    w.scene.destroy(*copy);
    // Inside the loop, so copies do not pile up from one iteration to the next.
    w.scene.processDestroys();
  }
  // Rate and invert together give time divided by objects: 1000 iterations in 0.04 s are 0.04 /
  // 20000 = 2e-6 s each.
  state.counters["us_per_object"] =
      benchmark::Counter(20.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InstantiateDestroy20ObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_FindByName(benchmark::State& state) {
  World w;
  w.populate(0);
  for (auto _ : state) benchmark::DoNotOptimize(w.scene.find("obj73_11"));
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kNanosecond);

void BM_FindByPath(benchmark::State& state) {
  World w;
  w.populate(0);
  for (auto _ : state) benchmark::DoNotOptimize(w.scene.find("group73/obj73_11"));
}
BENCHMARK(BM_FindByPath)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
