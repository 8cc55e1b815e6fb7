// Offscreen frame cost at 540x960: 500 lit boxes in 8 materials, 10 particle
// systems of 100 particles and a trail, with sky and fog; 150 pins of five round
// parts each, drawn at their finest and at the level of detail their size needs.
// Reports the median and 99th percentile frame time and what a frame sends;
// start-up to the first presented frame separately.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/PrimitiveLevels.h"
#include "engine/render/Primitives.h"
#include "engine/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<eng::RenderContext> offscreen() {
  eng::RenderContextDef def;
  def.backend = eng::RenderBackend::Offscreen;
  return eng::RenderContext::create(def);
}

eng::RenderFrame benchScene() {
  eng::RenderFrame frame;
  eng::CameraView cam;
  cam.position = {0, 12, -30};
  cam.rotation = glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0));
  frame.cameras.push_back(cam);
  frame.environment.fog = true;
  frame.environment.fogStart = 20;
  frame.environment.fogEnd = 90;

  const auto box = std::make_shared<const eng::MeshData>(eng::primitives::box());
  for (int i = 0; i < 500; ++i) {
    eng::DrawItem d;
    d.mesh = box;
    d.model = glm::translate(glm::mat4(1), glm::vec3(static_cast<float>(i % 25) * 1.6f - 20.0f, 0.0f,
                                                     static_cast<float>(i / 25) * 1.6f));
    const int m = i % 8;
    d.material.color = {0.3f + 0.1f * static_cast<float>(m), 0.5f, 1.0f - 0.1f * static_cast<float>(m), 1.0f};
    d.material.specular = m % 2 ? 0.5f : 0.0f;
    frame.items.push_back(d);
  }
  for (int s = 0; s < 10; ++s) {
    eng::ParticleBatch b;
    b.positions.resize(100);
    b.sizes.assign(100, 0.3f);
    b.colors.assign(100, glm::vec4(1.0f, 0.8f, 0.3f, 0.7f));
    frame.particles.push_back(std::move(b));
  }
  eng::LineItem trail;
  trail.points.resize(40);
  trail.width = 0.3f;
  frame.lines.push_back(std::move(trail));
  return frame;
}

// Moves particles and the trail as the game would each frame.
void animate(eng::RenderFrame& frame, int step) {
  const float t = static_cast<float>(step) / 60.0f;
  for (std::size_t s = 0; s < frame.particles.size(); ++s)
    for (std::size_t i = 0; i < 100; ++i) {
      const float a = static_cast<float>(i) * 0.7f + t * 2.0f;
      frame.particles[s].positions[i] = {static_cast<float>(s) * 4.0f - 18.0f + std::cos(a),
                                         2.0f + std::fmod(static_cast<float>(i) * 0.05f + t, 3.0f), 10.0f + std::sin(a)};
    }
  auto& points = frame.lines[0].points;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const float u = t - static_cast<float>(i) * 0.05f;
    points[i] = {8.0f * std::sin(u), 1.5f, 10.0f + 8.0f * std::cos(u)};
  }
}

// 150 pins in a 10 x 15 grid seen from behind and above, as the arena frames
// them: a base, belly, neck, head and band each. `levelled` hands over the shapes'
// levels of detail; without them every part is drawn at its finest.
eng::RenderFrame pinScene(bool levelled) {
  eng::RenderFrame frame;
  eng::CameraView cam;
  cam.position = {0, 9, -12};
  cam.rotation = glm::angleAxis(glm::radians(35.0f), glm::vec3(1, 0, 0));
  frame.cameras.push_back(cam);
  const auto sphere = std::make_shared<const eng::MeshLevels>(eng::primitives::sphereLevels());
  const auto cylinder = std::make_shared<const eng::MeshLevels>(eng::primitives::cylinderLevels());
  struct Part {
    const std::shared_ptr<const eng::MeshLevels>* shape;
    glm::vec3 position, scale;
    glm::vec4 color;
  };
  const glm::vec4 white{0.95f, 0.95f, 0.95f, 1}, red{0.9f, 0.1f, 0.1f, 1};
  const Part parts[] = {{&cylinder, {0, -0.3f, 0}, {0.5f, 0.3f, 0.5f}, white},
                        {&sphere, {0, -0.05f, 0}, {0.5f, 0.55f, 0.5f}, white},
                        {&cylinder, {0, 0.3f, 0}, {0.2f, 0.2f, 0.2f}, white},
                        {&sphere, {0, 0.47f, 0}, {0.25f, 0.25f, 0.25f}, white},
                        {&cylinder, {0, 0.26f, 0}, {0.215f, 0.03f, 0.215f}, red}};
  for (int i = 0; i < 150; ++i) {
    const glm::vec3 at(static_cast<float>(i % 10) - 4.5f, 0.6f, static_cast<float>(i / 10));
    for (const Part& p : parts) {
      eng::DrawItem d;
      d.mesh = (*p.shape)->levels.front().mesh;
      if (levelled) d.levels = *p.shape;
      d.model = glm::scale(glm::translate(glm::mat4(1), at + p.position), p.scale);
      d.material.color = p.color;
      frame.items.push_back(d);
    }
  }
  eng::DrawItem floor;
  floor.mesh = std::make_shared<const eng::MeshData>(eng::primitives::plane(40.0f));
  floor.material.color = {0.8f, 1.0f, 0.6f, 1};
  frame.items.push_back(floor);
  return frame;
}

// Frames drawn and waited for, with their median and 99th percentile times and
// the counts of the last one.
void measureFrames(benchmark::State& state, eng::RenderFrame& frame, bool animated) {
  auto ctx = offscreen();
  auto renderer = ctx ? eng::Renderer::create(*ctx) : nullptr;
  if (!renderer) {
    state.SkipWithError("no offscreen GL renderer");
    return;
  }
  std::vector<double> ms;
  int step = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    if (animated) animate(frame, step++);
    renderer->render(frame);
    renderer->finish();
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  const eng::RenderStats& s = renderer->stats();
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["draw_calls"] = s.drawCalls;
  state.counters["triangles"] = s.triangles;
  state.counters["uploads"] = s.bufferUploads;
  state.counters["switches"] = s.shaderSwitches;
}

void BM_FrameOffscreen(benchmark::State& state) {
  eng::RenderFrame frame = benchScene();
  measureFrames(state, frame, true);
}
BENCHMARK(BM_FrameOffscreen)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PinsOffscreen(benchmark::State& state) {
  eng::RenderFrame frame = pinScene(state.range(0) != 0);
  measureFrames(state, frame, false);
}
BENCHMARK(BM_PinsOffscreen)->ArgName("levelled")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StartupToFirstFrame(benchmark::State& state) {
  const eng::RenderFrame frame = benchScene();
  for (auto _ : state) {
    auto ctx = offscreen();
    auto renderer = ctx ? eng::Renderer::create(*ctx) : nullptr;
    if (!renderer) {
      state.SkipWithError("no offscreen GL renderer");
      return;
    }
    renderer->render(frame);
    ctx->present();
    renderer->finish();
  }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
