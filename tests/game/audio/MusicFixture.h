#pragma once
// A controller object with its music source and player, square-wave clips
// standing in for the tracks, and a real-time clock of 60 frames a second.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "src/audio/bgm.h"
#include "tests/engine/audio/AudioFixture.h"
#include "tests/game/GameRuntime.h"

namespace audiogametest {

class MusicFixture : public testing::Test {
protected:
  void SetUp() override {
    gametest::resetGameRuntime();
    eng::Assets::clear();
    eng::AudioMixer::main().reset();
    eng::Random::global().reseed(1);
    eng::Scene::setActive(&scene_);
    gcont_ = scene_.createObject("Gcont");
    source_ = gcont_->addComponent<eng::AudioSource>();
    source_->playOnAwake = false;
    source_->outputGroup = "Music";
    music_ = gcont_->addComponent<game::bgm>();
    music_->title = clip("title");
    music_->ingame = {clip("ingameA"), clip("ingameB")};
    music_->boss = {clip("boss")};
    music_->bossclear = clip("bossclr");
    music_->clear = {clip("clear")};
    music_->instantBgm = {clip("instantA"), clip("instantB")};
  }
  void TearDown() override {
    eng::Time::setTimeScale(1);
    eng::Scene::setActive(nullptr);
  }

  // Long enough never to end by itself within a test.
  eng::AudioClip* clip(const std::string& name) {
    auto [at, fresh] = clips_.try_emplace(name, nullptr);
    if (fresh) at->second = eng::Assets::add(name, audiotest::squareWave(60.0f, 0.25f));
    return at->second;
  }
  void seconds(double s) { gametest::runFrames(static_cast<int>(s * 60.0 + 0.5)); }
  // Starts `name` on the source directly, as an earlier request would have.
  void playing(const std::string& name) {
    source_->clip = clip(name);
    source_->volume = music_->vol;
    source_->play();
  }
  std::string heard() const { return source_->isPlaying() ? source_->clipName() : std::string("(silence)"); }

  std::map<std::string, eng::AudioClip*> clips_;
  eng::Scene scene_{"music-test"};
  eng::GameObject* gcont_ = nullptr;
  eng::AudioSource* source_ = nullptr;
  game::bgm* music_ = nullptr;
};

}  // namespace audiogametest
