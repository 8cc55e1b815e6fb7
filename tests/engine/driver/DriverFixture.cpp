#include "DriverFixture.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Assets.h"
#include "engine/core/Templates.h"

namespace drivertest {
namespace {

// Tests depend on these names, positions and counts. Gauge sits on three objects and Scoreboard on
// two, only one of them main; coin appears three times, the last one inactive. One pad is not
// interactable and another lies under the inactive inGaUi, giving lookups and clicks something to
// fail on.
constexpr const char* kScene = R"({
  "name": "fixture",
  "layerNames": {"8": "marble"},
  "objects": [
    {"name": "Gcont", "components": [{"type": "Gauge"}, {"type": "Scoreboard", "score": 1}]},
    {"name": "rr_cModeLoader.0", "position": [1, 2, 3], "components": [{"type": "Gauge", "hits": 5}]},
    {"name": "Canvas", "children": [
      {"name": "title", "children": [
        {"name": "startBt", "position": [100, 200, 0], "components": [{"type": "Pad"}]},
        {"name": "locked", "position": [300, 400, 0], "components": [{"type": "Pad", "interactable": false}]}
      ]},
      {"name": "inGaUi", "active": false, "children": [
        {"name": "retry", "tag": "ui", "position": [50, 60, 0], "components": [{"type": "Pad"}, {"type": "Gauge"}]}
      ]}
    ]},
    {"name": "board", "components": [{"type": "Scoreboard", "score": 7, "main": true}]},
    {"name": "label", "components": [{"type": "Caption", "text": "Hello"}]},
    {"name": "cam", "components": [{"type": "Lens"}]},
    {"name": "coin", "tag": "coin"},
    {"name": "coin", "tag": "coin"},
    {"name": "coin", "tag": "coin", "active": false},
    {"name": "quitter", "components": [{"type": "Quitter"}]},
    {"name": "probe", "components": [{"type": "InputLog"}]},
    {"name": "parent", "position": [10, 0, 0], "scale": [2, 2, 2], "children": [
      {"name": "child", "position": [1, 0, 0]}
    ]},
    {"name": "gate", "components": [{"type": "Animator", "controller": "gateMotion"}]},
    {"name": "still", "components": [{"type": "Animator"}]},
    {"name": "basic"}
  ]
})";

// Opens on its trigger from any state; "speed" only carries a value.
constexpr const char* kGateController = R"({
  "parameters": [{"name": "open", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1.5}],
  "states": [{"name": "shut"}, {"name": "open"}],
  "transitions": [{"from": "any", "to": "open", "conditions": [{"trigger": "open"}]}]
})";

constexpr const char* kGemTemplate = R"({
  "name": "gem", "position": [5, 5, 5], "components": [{"type": "Gauge", "hits": 4}], "children": [{"name": "core"}]
})";

// Remembers the pad that took the press, so the release goes to it wherever the pointer is by
// then. It lives outside the fixture because the receiver's callbacks capture nothing.
eng::Ref<Pad>& pressedPad() {
  static eng::Ref<Pad> p;
  return p;
}

eng::Vec2 padPoint(const Pad& pad) {
  const eng::Vec3 p = pad.transform().position();
  return {p.x, p.y};
}

}  // namespace

// Appends one record per update, so a test can check on which frame a button or key went down, was
// held or came up.
void InputLog::update() {
  InputFrame f;
  f.frame = eng::Time::frameCount();
  f.pointer = eng::Input::mousePosition();
  f.held = eng::Input::getMouseButton(0);
  f.down = eng::Input::getMouseButtonDown(0);
  f.up = eng::Input::getMouseButtonUp(0);
  f.escHeld = eng::Input::getKey(eng::Key::Escape);
  f.escDown = eng::Input::getKeyDown(eng::Key::Escape);
  f.escUp = eng::Input::getKeyUp(eng::Key::Escape);
  f.touches = eng::Input::touchCount();
  // Takes the last touch in the list; with a single touch that is the only one. Without touches
  // the field keeps its default, as index -1 would be invalid.
  if (f.touches > 0) f.second = eng::Input::getTouch(f.touches - 1).position;
  f.wheel = eng::Input::getAxis("Mouse ScrollWheel");
  frames.push_back(f);
}

void DriverTest::SetUp() {
  // These objects are shared by the whole process, so time, hooks, routines or held keys from an
  // earlier test would carry over without the resets. Routing is cleared before this fixture adds
  // its own locator and receiver below.
  eng::Time::reset();
  eng::FrameLoop::instance().reset();
  eng::RoutineScheduler::instance().clear();
  eng::PointerRouting::clear();
  eng::Application::clearQuit();
  eng::Input::instance().releaseAll();
  eng::Input::instance().setPointer({0, 0});
  // Types are found by name only once registered.
  eng::TypeRegistry::get<Gauge>();
  eng::TypeRegistry::get<Scoreboard>();
  eng::TypeRegistry::get<Quitter>();
  eng::TypeRegistry::get<Caption>();
  eng::TypeRegistry::get<Lens>();
  eng::TypeRegistry::get<Pad>();
  eng::TypeRegistry::get<InputLog>();
  eng::TypeRegistry::get<eng::Animator>();
  eng::Assets::add("gateMotion", eng::AnimatorController::fromJson(nlohmann::json::parse(kGateController), "gate"));
  eng::Templates::clear();
  eng::Templates::setLoader([](std::string_view name, eng::Scene& library) -> eng::GameObject* {
    // Only "gem" is known; any other name gives null, which is how the loader reports a missing
    // template.
    if (name != "gem") return nullptr;
    return eng::SceneLoader::loadTemplateJson(library, nlohmann::json::parse(kGemTemplate), "gem.json");
  });
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& ch : name)
    if (ch == '/') ch = '_';
  dataDir = std::filesystem::path(::testing::TempDir()) / ("glintrun_driver_" + name);
  // Clears what an earlier run may have left, so saved data cannot affect this test. The folder is
  // not created here.
  std::filesystem::remove_all(dataDir);

  // Pads stand in for the interface: a click lands on the pad at its (x, y).
  locator_ = eng::PointerRouting::addLocator(
      [](eng::GameObject& go, std::string& why, bool& handled) -> std::optional<eng::Vec2> {
        Pad* pad = go.getComponent<Pad>();
        if (!pad) return std::nullopt;
        // Set before the interactable check, so a locked pad counts as recognised but refused,
        // with a reason. An object without a Pad leaves handled alone and gives no reason.
        handled = true;
        if (!pad->interactable) {
          why = "it is not interactable";
          return std::nullopt;
        }
        return padPoint(*pad);
      });
  eng::PointerRouting::Receiver r;
  r.down = [](eng::Vec2 at) {
    // The comparison is exact, which works because the locator produced the point with the same
    // padPoint. If pads share a point, each gets the press but only the last one found gets the
    // release.
    for (Pad* pad : eng::findObjectsOfType<Pad>())
      if (padPoint(*pad) == at) {
        pressedPad() = pad;
        pad->onMouseDown();
      }
  };
  r.up = [](eng::Vec2) {
    // The reference can be empty here, either because no pad was hit or because the pad is gone
    // since the press.
    if (Pad* pad = pressedPad().get()) pad->onMouseUp();
    pressedPad().reset();
  };
  receiver_ = eng::PointerRouting::addReceiver(std::move(r));
}

void DriverTest::TearDown() {
  // Empty the shared game scene now: at exit it would outlive the object registry.
  eng::Scene& scene = eng::SceneManager::scene();
  scene.destroyAll();
  scene.processDestroys();
  eng::FrameLoop::instance().reset();
  eng::RoutineScheduler::instance().clear();
  eng::PointerRouting::clear();
  eng::Application::clearQuit();
  eng::Input::instance().releaseAll();
  // Preferences are closed before the data folder is deleted at the end of this method.
  eng::playerPrefs().close();
  eng::Templates::clear();
  eng::Assets::clear();
  eng::Time::setTimeScale(1);
  // With an error code remove_all does not throw, so a failed cleanup cannot abort the teardown.
  std::error_code ec;
  std::filesystem::remove_all(dataDir, ec);
}

// A script that does not parse, or a host that does not start, records a test failure and returns
// a default Result. Both exits come before output capture begins, so no capture is left open for
// the next test.
DriverTest::Result DriverTest::play(const std::string& script, bool offscreen) {
  Result res;
  std::string error;
  auto driver = eng::ScriptDriver::fromText(script, "test", error);
  EXPECT_NE(driver, nullptr) << error;
  if (!driver) return res;

  // The previous host's hooks point at a host that is gone.
  eng::FrameLoop::instance().reset();
  eng::HostOptions o;
  o.headless = true;
  o.dataDir = dataDir;
  o.needsOffscreenGl = offscreen;
  eng::AppHost host(o);
  if (!host.start()) {
    ADD_FAILURE() << "host did not start";
    return res;
  }
  host.setDriver(std::move(driver));
  ::testing::internal::CaptureStdout();
  ::testing::internal::CaptureStderr();
  // The build list has a single entry, so index 0 below is the fixture scene. The JSON is parsed
  // inside the callback, so each load builds the scene afresh.
  eng::SceneManager::setBuildList({{"fixture", [](eng::Scene& s) {
                                       eng::SceneLoader::loadSceneJson(s, nlohmann::json::parse(kScene), "fixture.json");
                                     }}});
  res.code = host.run([] { eng::SceneManager::loadNow(0); });
  res.out = ::testing::internal::GetCapturedStdout();
  res.err = ::testing::internal::GetCapturedStderr();
  // Read after run has returned, so this is the frame counter as the script left it.
  res.frames = eng::Time::frameCount();
  return res;
}

}  // namespace drivertest
