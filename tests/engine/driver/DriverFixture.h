#pragma once
// A headless host per test playing a script over a small fixture scene, with
// components that expose fields, methods, a routine, a singleton, a camera,
// clickable pads, a self-quitting game, an input recorder, an animated gate
// and a template to spawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouting.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/ScriptDriver.h"

namespace drivertest {

class Gauge : public eng::Component {
public:
  int hits = 0;
  float speed = 1.5f;
  float ratio = 0.1f;
  std::string label = "a";
  std::vector<int> list{1, 2};
  bool flag = false;

  static void reflect(eng::TypeBuilder<Gauge>& b) {
    b.field("hits", &Gauge::hits).field("speed", &Gauge::speed).field("ratio", &Gauge::ratio);
    b.field("label", &Gauge::label).field("list", &Gauge::list).field("flag", &Gauge::flag);
    b.method("add", &Gauge::add).method("rename", &Gauge::rename).method("countUp", &Gauge::countUp);
    b.method("aim", &Gauge::aim).method("boost", &Gauge::boost);
  }
  void add(int n) { hits += n; }
  // Object parameters, as scripts pass them with @PATH.
  void aim(eng::GameObject* target) { label = target ? target->name() : "nothing"; }
  void boost(Gauge* other, int n) { other->hits += n; }
  void rename(std::string base, int n) { label = base + std::to_string(n); }
  eng::Routine countUp(int n) {
    for (int i = 0; i < n; ++i) {
      co_await eng::waitNextFrame();
      ++hits;
    }
  }
};

// The one marked `main` is the type's singleton, whatever the scene order.
class Scoreboard : public eng::Component {
public:
  int score = 0;
  bool main = false;
  static eng::Ref<Scoreboard>& current() {
    static eng::Ref<Scoreboard> c;
    return c;
  }
  static void reflect(eng::TypeBuilder<Scoreboard>& b) {
    b.field("score", &Scoreboard::score).field("main", &Scoreboard::main);
    b.singleton([] { return current().get(); });
  }
  void awake() override {
    if (main) current() = this;
  }
};

// The game quitting on its own: `after` frames once armed, or when told.
class Quitter : public eng::Component {
public:
  int after = 0;
  static void reflect(eng::TypeBuilder<Quitter>& b) {
    b.field("after", &Quitter::after).method("quitNow", &Quitter::quitNow);
  }
  void quitNow() { eng::Application::quit(); }
  void update() override {
    if (after > 0 && --after == 0) eng::Application::quit();
  }
};

class Caption : public eng::Component {
public:
  std::string text;
  static void reflect(eng::TypeBuilder<Caption>& b) { b.field("text", &Caption::text); }
};

// A stand-in camera: screen = world * 10 in x and y, depth = z.
class Lens : public eng::Component {
public:
  static void reflect(eng::TypeBuilder<Lens>& b) { b.method("worldToScreenPoint", &Lens::worldToScreenPoint); }
  eng::Vec3 worldToScreenPoint(eng::Vec3 p) const { return {p.x * 10, p.y * 10, p.z}; }
};

// Clickable at its world (x, y); counts what the pointer routing hands it.
class Pad : public eng::Component {
public:
  int presses = 0;
  int releases = 0;
  bool interactable = true;
  static void reflect(eng::TypeBuilder<Pad>& b) {
    b.field("presses", &Pad::presses).field("releases", &Pad::releases).field("interactable", &Pad::interactable);
  }
  void onMouseDown() override { ++presses; }
  void onMouseUp() override { ++releases; }
};

struct InputFrame {
  int64_t frame = 0;
  eng::Vec2 pointer{0, 0};
  bool held = false, down = false, up = false;
  bool escHeld = false, escDown = false, escUp = false;
  int touches = 0;
  eng::Vec2 second{0, 0};
  float wheel = 0;
};

// What the game saw of the input in each Update.
class InputLog : public eng::Component {
public:
  std::vector<InputFrame> frames;
  bool paused = false;
  static void reflect(eng::TypeBuilder<InputLog>& b) { b.field("paused", &InputLog::paused); }
  void update() override;
  void onApplicationPause(bool p) override { paused = p; }
};

class DriverTest : public ::testing::Test {
protected:
  struct Result {
    int code = -1;
    std::string out, err;
    int64_t frames = 0;
  };

  std::filesystem::path dataDir;

  void SetUp() override;
  void TearDown() override;

  // Plays `script` over the fixture scene; a script that does not parse
  // fails the test.
  Result play(const std::string& script, bool offscreen = false);
  static eng::GameObject* object(const std::string& path) { return eng::Scene::active().find(path); }
  template <class T> static T* component(const std::string& path) {
    eng::GameObject* go = object(path);
    return go ? go->getComponent<T>() : nullptr;
  }

private:
  int locator_ = 0;
  int receiver_ = 0;
};

}  // namespace drivertest
