#pragma once
// Shared set-up for the audio tests: a live scene on SDL's dummy output,
// the audio types, a mixer at 0 dB and square-wave clips made on the spot.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Assets.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace audiotest {

constexpr int kRate = 22050;

// A mono 16-bit square wave of 441 Hz, so every sample is +-amplitude.
inline std::unique_ptr<eng::AudioClip> squareWave(float seconds, float amplitude) {
  const int frames = static_cast<int>(std::lround(seconds * kRate));
  const auto level = static_cast<int16_t>(std::lround(amplitude * 32767.0f));
  std::vector<uint8_t> data;
  for (int i = 0; i < frames; ++i) {
    const int16_t s = (i / 25) % 2 == 0 ? level : static_cast<int16_t>(-level);
    data.push_back(static_cast<uint8_t>(s & 0xff));
    data.push_back(static_cast<uint8_t>((s >> 8) & 0xff));
  }
  return eng::AudioClip::fromPcm(1, 16, kRate, std::move(data));
}

class AudioFixture : public testing::Test {
protected:
  void SetUp() override {
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::Assets::clear();
    eng::registerAudioTypes();
    eng::AudioMixer::main().reset();
    eng::Scene::setActive(&scene_);
  }
  void TearDown() override { eng::Scene::setActive(nullptr); }

  eng::AudioClip* clip(const std::string& name, float seconds) {
    return eng::Assets::add(name, squareWave(seconds, 0.25f));
  }
  eng::AudioSource* source(const std::string& name, eng::AudioClip* c = nullptr) {
    eng::GameObject* go = scene_.createObject(name);
    auto* s = go->addComponent<eng::AudioSource>();
    s->clip = c;
    return s;
  }
  void frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) eng::FrameLoop::instance().runFrame(dt);
  }

  eng::Scene scene_{"audio-test"};
};

}  // namespace audiotest
