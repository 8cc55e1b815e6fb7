#pragma once
// Shared set-up for interface tests: a live scene with the interface types
// registered, a 1080 x 1920 screen (the reference size, so one unit is one
// pixel unless a test resizes), pointer routing installed, and helpers that
// build elements and drive the pointer the way the host does.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouting.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/ColliderPresses.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "engine/ui/internal/PointerRouter.h"

namespace uitest {

// Records the bound calls it receives.
class Recorder : public eng::Component {
public:
  std::vector<std::string> calls;

  void hit() { calls.push_back("hit"); }
  void level(float v) { calls.push_back("level:" + fmt::format("{}", v)); }
  void flag(bool on) { calls.push_back(on ? "flag:on" : "flag:off"); }
  void say(std::string s) { calls.push_back("say:" + s); }

  static void reflect(eng::TypeBuilder<Recorder>& b) {
    b.method("hit", &Recorder::hit).method("level", &Recorder::level).method("flag", &Recorder::flag).method("say", &Recorder::say);
  }
};

// A game-side handler such as the touch pad: logs what reaches it.
class PadProbe : public eng::PointerHandler {
public:
  std::vector<std::string> events;
  void onPointerDown(eng::Vec2) override { events.push_back("down"); }
  void onPointerUp(eng::Vec2) override { events.push_back("up"); }
  void onPointerClick() override { events.push_back("click"); }
};

struct Rect {
  eng::Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position{0, 0}, size{100, 100};
};

// Helpers are public so table cases (plain lambdas) can use them.
// A world stepped by hand and a perspective main camera at z = -10 looking
// along +z: while it lives, presses also reach the 3D colliders under them.
struct PressableField {
  std::unique_ptr<eng::PhysicsWorld> world;
  eng::Camera* camera = nullptr;

  explicit PressableField(eng::Scene& scene) {
    eng::PhysicsWorldDef def;
    def.stepWithFrameLoop = false;
    world = std::make_unique<eng::PhysicsWorld>(def);
    eng::GameObject* cam = scene.createObject("MainCamera");
    cam->setTag("MainCamera");
    cam->transform().setPosition({0, 0, -10});
    camera = cam->addComponent<eng::Camera>();
    eng::ColliderPresses::install();
  }
  ~PressableField() {
    eng::ColliderPresses::uninstall();
    world.reset();
  }
  PressableField(const PressableField&) = delete;
  PressableField& operator=(const PressableField&) = delete;
};

class UiTest : public ::testing::Test {
public:
  eng::Scene scene{"ui"};

  void SetUp() override {
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::PointerRouting::clear();
    eng::Input::instance().releaseAll();
    eng::Input::instance().beginFrame();
    eng::registerUiTypes();
    eng::TypeRegistry::get<Recorder>();
    eng::TypeRegistry::get<PadProbe>();
    eng::Scene::setActive(&scene);
    eng::Screen::setSize({1080, 1920});
    eng::UiSystem::install();
  }
  void TearDown() override {
    eng::UiSystem::uninstall();
    eng::PointerRouting::clear();
    eng::Input::instance().releaseAll();
    eng::Scene::setActive(nullptr);
  }

  eng::GameObject* canvas(const std::string& name, int order = 0) {
    eng::GameObject* go = scene.createObject(name);
    go->addComponent<eng::RectTransform>();
    go->addComponent<eng::Canvas>()->sortingOrder = order;
    return go;
  }
  eng::GameObject* element(const std::string& name, eng::GameObject* parent, const Rect& r = {}) {
    eng::GameObject* go = scene.createObject(name, &parent->transform());
    auto* rt = go->addComponent<eng::RectTransform>();
    rt->anchorMin = r.anchorMin;
    rt->anchorMax = r.anchorMax;
    rt->pivot = r.pivot;
    rt->anchoredPosition = r.position;
    rt->sizeDelta = r.size;
    return go;
  }
  eng::GameObject* image(const std::string& name, eng::GameObject* parent, const Rect& r = {}) {
    eng::GameObject* go = element(name, parent, r);
    go->addComponent<eng::Image>();
    return go;
  }
  // An image with a button whose click calls Recorder.hit on `target`.
  eng::Button* button(const std::string& name, eng::GameObject* parent, const Rect& r, eng::GameObject& target) {
    eng::GameObject* go = image(name, parent, r);
    auto* b = go->addComponent<eng::Button>();
    eng::MethodBinding call;
    call.target = &target;
    call.hasTarget = true;
    call.method = "Recorder.hit";
    b->onClick.calls.push_back(call);
    return b;
  }

  static void layout() { eng::UiSystem::layout(eng::Screen::size()); }
  static eng::RectTransform& rectOf(eng::GameObject* go) { return *go->getComponent<eng::RectTransform>(); }

  // One host frame of pointer input: feed the input, then route it.
  static void pointerFrame(eng::Vec2 at, int press) {
    eng::Input& in = eng::Input::instance();
    in.beginFrame();
    in.setPointer(at);
    if (press > 0) in.pointerDown(0);
    if (press < 0) in.pointerUp(0);
    eng::PointerRouting::dispatch();
  }
  static void pressAt(eng::Vec2 p) { pointerFrame(p, 1); }
  static void moveTo(eng::Vec2 p) { pointerFrame(p, 0); }
  static void releaseAt(eng::Vec2 p) { pointerFrame(p, -1); }
  static void wheel(eng::Vec2 at, float steps) {
    eng::Input& in = eng::Input::instance();
    in.beginFrame();
    in.setPointer(at);
    in.wheel(steps);
    eng::PointerRouting::dispatch();
  }
};

}  // namespace uitest
