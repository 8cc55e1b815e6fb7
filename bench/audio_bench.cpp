// Playing voices on SDL's dummy output, which pulls from the mixer in real
// time like a sound card: the process's CPU time per second of audio is the share of one
// core that mixing them costs (target: at most 5 % for 32 voices). The second
// argument adds the game's music player on a shipped track, asked every
// second for the other track, so a fade-out is nearly always running.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/internal/AudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "src/audio/bgm.h"

namespace {

double cpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Two seconds of a mono 16-bit chord, like the game's clips.
std::unique_ptr<eng::AudioClip> loopClip() {
  std::vector<uint8_t> data;
  for (int i = 0; i < 44100; ++i) {
    const double t = i / 22050.0;
    const auto s = static_cast<int16_t>(6000 * (std::sin(6.2832 * 220 * t) + std::sin(6.2832 * 277 * t)));
    data.push_back(static_cast<uint8_t>(s & 0xff));
    data.push_back(static_cast<uint8_t>((s >> 8) & 0xff));
  }
  return eng::AudioClip::fromPcm(1, 16, 22050, std::move(data));
}

void BM_VoicesOnDummyOutput(benchmark::State& state) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  eng::registerAudioTypes();
  eng::Time::reset();
  eng::FrameLoop::instance().reset();
  eng::Scene scene("bench");
  eng::Scene::setActive(&scene);
  auto clip = loopClip();
  const auto voices = static_cast<int>(state.range(0));
  for (int i = 0; i < voices; ++i) {
    auto* s = scene.createObject("voice")->addComponent<eng::AudioSource>();
    s->clip = clip.get();
    s->loop = true;
    s->volume = 1.0f / static_cast<float>(voices);
    // Pitches across the game's range make the mixer resample every voice.
    s->pitch = 0.7f + 1.6f * static_cast<float>(i) / static_cast<float>(voices);
    s->play();
  }
  game::bgm* music = nullptr;
  if (state.range(1) != 0) {
    eng::GameObject* gcont = scene.createObject("Gcont");
    auto* source = gcont->addComponent<eng::AudioSource>();
    source->playOnAwake = false;
    source->outputGroup = "Music";
    music = gcont->addComponent<game::bgm>();
    music->title = eng::Assets::get<eng::AudioClip>("bgm_title");
    music->boss = {eng::Assets::get<eng::AudioClip>("bgm_boss")};
  }
  // Opened even without voices, so the idle mixer is the baseline; then
  // warmed up past the device's start.
  eng::audio::AudioDevice::instance().open();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  constexpr auto kFrame = std::chrono::microseconds(16667);
  const double cpu0 = cpuSeconds();
  const auto wall0 = std::chrono::steady_clock::now();
  auto next = wall0;
  int frame = 0, musicFrames = 0;
  for (auto _ : state) {
    if (music && frame % 60 == 0) music->play(frame % 120 == 0 ? "title" : "boss");
    ++frame;
    eng::FrameLoop::instance().runFrame(1.0f / 60.0f);
    if (music && music->ados->isPlaying()) ++musicFrames;
    next += kFrame;
    std::this_thread::sleep_until(next);
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  state.counters["core_share"] = (cpuSeconds() - cpu0) / wall;
  // How much of the run had music playing (the rest is the request's wait).
  state.counters["music_share"] = static_cast<double>(musicFrames) / frame;
  eng::shutdownAudio();
  eng::Scene::setActive(nullptr);
}
BENCHMARK(BM_VoicesOnDummyOutput)
    ->Args({0, 0})
    ->Args({32, 0})
    ->Args({32, 1})
    ->Iterations(360)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
