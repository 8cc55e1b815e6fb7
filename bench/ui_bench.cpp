// Interface cost per frame at 540x960: a 150-element screen (5 sliced panels,
// 20 texts in Latin, Korean and Japanese, 125 plain, round and filled images)
// laid out and turned into draw items, with one fill animating each frame so
// the mesh really changes; then the same with the drawing done offscreen,
// next to the cost of a frame that only clears the screen.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr glm::ivec2 kScreen{540, 960};

// Building the object makes its scene the active one and destroying it clears that again, so only
// one may live at a time. Each benchmark builds it before its timed loop.
struct Screen150 {
  eng::Scene scene{"bench"};
  // Owned by the scene. nextInterfaceFrame() writes through it, so it has to be set by the
  // constructor.
  eng::Image* animated = nullptr;
  // The canvas is not counted: five panels with 29 children each give 5 * 30 = 150 elements, of
  // which 5 * 4 = 20 are texts.
  int elements = 0, texts = 0;

  Screen150() {
    eng::registerUiTypes();
    eng::Scene::setActive(&scene);
    eng::Screen::setSize(kScreen);
    eng::GameObject* root = add("Canvas", nullptr, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    root->addComponent<eng::Canvas>();
    const char* labels[] = {"Stage 12", "무료!", "ステージ", "Best \xE2\x88\x9E"};
    for (int p = 0; p < 5; ++p) {
      // Each panel takes a band 0.17 of the screen high, 0.19 above the last one: panel 0 spans
      // 0.02 to 0.19 and panel 4 spans 0.78 to 0.95.
      eng::GameObject* panel = add("panel" + std::to_string(p), root, {0.05f, 0.02f + 0.19f * static_cast<float>(p)},
                                   {0.95f, 0.19f + 0.19f * static_cast<float>(p)}, {0, 0}, {0, 0});
      auto* bg = panel->addComponent<eng::Image>();
      bg->sprite = eng::Assets::get<eng::Sprite>("rounded");
      bg->type = eng::ImageType::Sliced;
      bg->color = {0.2f, 0.3f, 0.5f, 0.9f};
      ++elements;
      for (int i = 0; i < 29; ++i) {
        // Ten columns by three rows, the row coming from integer division: i = 28 lands in column
        // 8 of row 2, at (0.8, 0.667).
        const eng::Vec2 cell(static_cast<float>(i % 10) / 10.0f, static_cast<float>(i / 10) / 3.0f);
        eng::GameObject* go = add("e" + std::to_string(i), panel, cell, cell + eng::Vec2(0.1f, 0.33f), {4, 4}, {-8, -8});
        ++elements;
        if (i < 4) {
          auto* t = go->addComponent<eng::Text>();
          // The offset by panel shifts the order, so panel 1 starts with the second label, yet
          // each panel still shows all four.
          t->text = labels[(p + i) % 4];
          t->fontSize = 40;
          t->alignment = eng::TextAnchor::MiddleCenter;
          ++texts;
          continue;
        }
        auto* img = go->addComponent<eng::Image>();
        img->color = {0.9f, 0.8f, 0.3f, 1};
        // Sprite and fill are chosen independently: i = 15 becomes a filled circle, while 5, 10,
        // 20 and 25 are filled without a sprite.
        if (i % 3 == 0) img->sprite = eng::Assets::get<eng::Sprite>("circle");
        if (i % 5 == 0) {
          img->type = eng::ImageType::Filled;
          img->fillMethod = eng::FillMethod::Radial360;
          img->fillAmount = 0.6f;
          // Later filled images overwrite this, so the one that moves is i = 25 of the last panel.
          animated = img;
        }
        if (i % 4 == 1) go->addComponent<eng::Button>();
      }
    }
  }
  eng::GameObject* add(const std::string& name, eng::GameObject* parent, eng::Vec2 amin, eng::Vec2 amax, eng::Vec2 pos,
                       eng::Vec2 size) {
    eng::GameObject* go = scene.createObject(name, parent ? &parent->transform() : nullptr);
    auto* rt = go->addComponent<eng::RectTransform>();
    rt->anchorMin = amin;
    rt->anchorMax = amax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return go;
  }
  // Runs before the scene member is destroyed, so the active scene never points at a dead object.
  ~Screen150() { eng::Scene::setActive(nullptr); }
};

// Sorts the samples in place and needs at least one. With 200 samples the median is read at index
// 100 and the 99th percentile at index 198.
void report(benchmark::State& state, std::vector<double>& ms, const Screen150& s) {
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["elements"] = s.elements;
  state.counters["texts"] = s.texts;
}

// Nothing changes between iterations, so this is the cost of laying out a screen that stands
// still.
void BM_LayoutOnly(benchmark::State& state) {
  Screen150 s;
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = Clock::now();
    eng::UiSystem::layout(kScreen);
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  report(state, ms, s);
}
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// One frame's interface work: the animated fill moves, the draw list is rebuilt.
void nextInterfaceFrame(Screen150& s, eng::RenderFrame& frame, int& step) {
  // Runs through 0.00, 0.01 up to 0.99 and then starts again at 0, so consecutive frames never
  // have the same fill.
  s.animated->fillAmount = static_cast<float>(step++ % 100) / 100.0f;
  // The frame object is reused between iterations, so the previous items must go before new ones
  // are added.
  frame.clear();
  eng::appendInterface(frame, kScreen);
}

void BM_LayoutAndDrawList(benchmark::State& state) {
  Screen150 s;
  std::vector<double> ms;
  eng::RenderFrame frame;
  int step = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    nextInterfaceFrame(s, frame, step);
    // Nothing else in the loop reads the draw list, so this keeps the compiler from dropping the
    // work.
    benchmark::DoNotOptimize(frame.items.data());
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  report(state, ms, s);
  // Three indices make one triangle. The count is taken from the first draw item of the last frame
  // built.
  state.counters["triangles"] = static_cast<double>(frame.items.front().mesh->indices.size() / 3);
}
BENCHMARK(BM_LayoutAndDrawList)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

// Members are destroyed in reverse order, so the renderer goes while its context still exists.
// Keep the context declared first.
struct Offscreen {
  std::unique_ptr<eng::RenderContext> context;
  std::unique_ptr<eng::Renderer> renderer;
  Offscreen() {
    eng::RenderContextDef def;
    def.backend = eng::RenderBackend::Offscreen;
    def.size = kScreen;
    context = eng::RenderContext::create(def);
    // Without a context the renderer stays null too, so the benchmarks need to test only the
    // renderer.
    if (context) renderer = eng::Renderer::create(*context);
  }
};

// A frame with only a camera clearing the screen, to read the interface's share against.
void BM_ClearedFrameOffscreen(benchmark::State& state) {
  Offscreen gl;
  if (!gl.renderer) {
    state.SkipWithError("no offscreen GL renderer");
    return;
  }
  std::vector<double> ms;
  eng::RenderFrame frame;
  eng::CameraView camera;
  camera.clear = eng::ClearMode::Color;
  frame.cameras.push_back(camera);
  for (auto _ : state) {
    const auto start = Clock::now();
    gl.renderer->render(frame);
    // Both offscreen benchmarks time finish() along with render(), which keeps their medians
    // comparable.
    gl.renderer->finish();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  // report() also wants a Screen150, which this benchmark does not build, so the median is worked
  // out here.
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
}
BENCHMARK(BM_ClearedFrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LayoutAndDrawOffscreen(benchmark::State& state) {
  Offscreen gl;
  auto& renderer = gl.renderer;
  if (!renderer) {
    state.SkipWithError("no offscreen GL renderer");
    return;
  }
  Screen150 s;
  std::vector<double> ms;
  eng::RenderFrame frame;
  int step = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    nextInterfaceFrame(s, frame, step);
    renderer->render(frame);
    renderer->finish();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  report(state, ms, s);
  state.counters["draw_calls"] = renderer->stats().drawCalls;
}
BENCHMARK(BM_LayoutAndDrawOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
