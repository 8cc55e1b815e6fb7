// The numbered stage list with 10,000 entries (the stage counter's whole
// range) at 540x960: the time from opening the list until it has scrolled to
// the current stage, the whole frame (update, layout and draw list) while the
// list makes its remaining entries, and the interface's cost per frame
// (layout and draw list) while the list scrolls one wheel step every frame.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/EngineTypes.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "src/game/eventCon.h"
#include "src/progress/stgSlt.h"
#include "src/progress/stgsel.h"
#include "src/registry.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kScreen{540, 960};
constexpr int kEntries = 10000;
constexpr int kTop = 9999;
constexpr int kCurrent = 5000;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The list as the game scene lays it out, over a store at the top stage.
struct StageList {
  eng::Scene scene{"bench"};
  eng::GameObject* panel = nullptr;
  eng::RectTransform* content = nullptr;
  game::stgSlt* list = nullptr;

  StageList() {
    static const bool registered = [] {
      eng::registerEngineTypes();
      game::registerGameTypes();
      eng::UiSystem::install();
      return true;
    }();
    (void)registered;
    eng::RoutineScheduler::instance().clear();
    eng::playerPrefs().deleteAll();
    eng::Scene::setActive(&scene);
    eng::Screen::setSize(kScreen);
    auto* ec = scene.createObject("eventCon")->addComponent<game::eventCon>();
    ec->stgnTop = kTop;
    ec->stgn = kCurrent;

    eng::GameObject* canvas = element("Canvas", nullptr, {0, 0}, {1, 1}, {0, 0});
    canvas->addComponent<eng::Canvas>();
    panel = element("stgSlt", canvas, {0, 0}, {1, 1}, {0, 0});
    panel->setActive(false);
    eng::GameObject* scroll = element("Scroll", panel, {0, 0}, {1, 1}, {-120, -380});
    scroll->addComponent<eng::RectMask2D>();
    auto* view = scroll->addComponent<eng::ScrollRect>();
    eng::GameObject* c = element("stgSltContent", scroll, {0, 1}, {1, 1}, {0, 1000});
    content = c->getComponent<eng::RectTransform>();
    content->pivot = {0.5f, 1};
    view->content = content;
    element("mdpo", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0})->getComponent<eng::RectTransform>()->anchoredPosition = {
        0, 160};

    eng::GameObject* entry = element("stgEntry", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {620, 240});
    entry->setActive(false);
    entry->addComponent<eng::Image>()->sprite = eng::Assets::get<eng::Sprite>("rounded");
    entry->addComponent<game::stgsel>();
    entry->addComponent<eng::Button>();
    auto* label = element("Text", entry, {0, 0}, {1, 1}, {0, 0})->addComponent<eng::Text>();
    label->fontSize = 110;
    label->alignment = eng::TextAnchor::MiddleCenter;
    eng::GameObject* star = element("stgStar", panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30});
    star->setActive(false);
    star->addComponent<eng::Image>()->sprite = eng::Assets::get<eng::Sprite>("star");

    list = c->addComponent<game::stgSlt>();
    list->pref = entry;
    list->stars = star;
    list->allstg = kEntries;
  }
  ~StageList() {
    eng::RoutineScheduler::instance().clear();
    eng::Scene::setActive(nullptr);
  }

  eng::GameObject* element(const std::string& name, eng::GameObject* parent, eng::Vec2 amin, eng::Vec2 amax,
                           eng::Vec2 size) {
    eng::GameObject* go = scene.createObject(name, parent ? &parent->transform() : nullptr);
    auto* rt = go->addComponent<eng::RectTransform>();
    rt->anchorMin = amin;
    rt->anchorMax = amax;
    rt->sizeDelta = size;
    return go;
  }
  static void frame() { eng::FrameLoop::instance().runFrame(1.0f / 60.0f); }
};

void report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["max_ms"] = ms.back();
}

// From the press that shows the list to the frame in which the current
// stage's entry stands at the marker.
void BM_OpenTenThousandEntryList(benchmark::State& state) {
  std::vector<double> ms;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto list = std::make_unique<StageList>();
    state.ResumeTiming();
    const auto start = Clock::now();
    list->panel->setActive(true);
    frames = 0;
    do {
      StageList::frame();
      ++frames;
    } while (!list->list->mkslt || (list->list->poo.y == 0 && frames < 4));
    StageList::frame();
    ms.push_back(msSince(start));
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
  report(state, ms);
  state.counters["frames"] = frames + 1;
}
BENCHMARK(BM_OpenTenThousandEntryList)->Unit(benchmark::kMillisecond)->Iterations(10);

// Whole frames from the opening until every entry exists.
void BM_FramesWhileTheListFills(benchmark::State& state) {
  std::vector<double> ms;
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto list = std::make_unique<StageList>();
    eng::RenderFrame frame;
    state.ResumeTiming();
    list->panel->setActive(true);
    frames = 0;
    while (list->content->transform().childCount() < kEntries && frames < 1000) {
      const auto start = Clock::now();
      StageList::frame();
      eng::UiSystem::layout(kScreen);
      frame.clear();
      eng::appendInterface(frame, kScreen);
      benchmark::DoNotOptimize(frame.items.data());
      ms.push_back(msSince(start));
      ++frames;
    }
    state.PauseTiming();
    list.reset();
    state.ResumeTiming();
  }
  report(state, ms);
  state.counters["frames"] = frames;
}
BENCHMARK(BM_FramesWhileTheListFills)->Unit(benchmark::kMillisecond)->Iterations(5);

// One interface frame while the list scrolls: layout and the draw list.
void BM_ScrollTenThousandEntryList(benchmark::State& state) {
  StageList list;
  list.panel->setActive(true);
  for (int i = 0; i < 4; ++i) StageList::frame();
  eng::RenderFrame frame;
  std::vector<double> ms;
  int shown = 0;
  int step = 0;
  for (auto _ : state) {
    // The rows near the view follow the list in its own update.
    list.content->anchoredPosition.y += (step++ % 200 < 100 ? 1 : -1) * 90.0f;
    list.list->update();
    const auto start = Clock::now();
    eng::UiSystem::layout(kScreen);
    frame.clear();
    eng::appendInterface(frame, kScreen);
    benchmark::DoNotOptimize(frame.items.data());
    ms.push_back(msSince(start));
  }
  for (int i = 0; i < kEntries; ++i)
    if (eng::GameObject* e = list.list->entry(i); e && e->activeSelf()) ++shown;
  report(state, ms);
  state.counters["rows_active"] = shown;
}
BENCHMARK(BM_ScrollTenThousandEntryList)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
