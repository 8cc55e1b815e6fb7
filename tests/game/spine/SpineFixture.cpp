/*
 * Implements the shared fixture: it resets the runtime, fills the settings store, loads a scene
 * from its file and steps frames at a fixed rate. `load` stops before the first frame so that a
 * test can still alter the scene, and `launch` adds that frame. The static accessors read the
 * active scene and the single controller and store component, so they need a loaded scene.
 */
#include "SpineFixture.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/platform/Application.h"
#include "engine/audio/AudioMixer.h"
#include "engine/platform/EngineTypes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/game/SceneAccess.h"
#include "src/registry.h"
#include "tests/game/GameRuntime.h"

namespace spinetest {
namespace {

// A name that is already registered is left alone, so a full game type takes precedence over the
// minimal one.
void registerStandIns() {
  if (!eng::TypeRegistry::find("audioSlider")) eng::TypeRegistry::get<audioSlider>();
  if (!eng::TypeRegistry::find("itemNIapCont")) eng::TypeRegistry::get<itemNIapCont>();
}

// The shipped scene gains its interface components once their types are
// registered; until then the fixture adds them.
template <class T> void ensure(const std::string& path) {
  // A failed assertion here leaves only this helper; the caller goes on with the next path.
  eng::GameObject* obj = eng::Scene::active().find(path);
  ASSERT_NE(obj, nullptr) << path;
  if (!obj->getComponent<T>()) obj->addComponent<T>();
}

}  // namespace

void audioSlider::musicVol(float db) { eng::AudioMixer::main().setFloat("musicVol", db); }

// The types are registered here, before any scene is loaded, because the loader resolves
// components by type name.
void SpineTest::SetUp() {
  gametest::resetGameRuntime();
  registerStandIns();
  eng::AudioMixer::main().reset();
}

// Routines are dropped before the scene so that none outlives the objects it works on.
void SpineTest::TearDown() {
  eng::RoutineScheduler::instance().clear();
  scene.reset();
  eng::Scene::setActive(nullptr);
  eng::Templates::clear();
  store().close();
}

// Preferences go in first because components read them when they start. The previous scene is
// destroyed before the new one is built, since a second controller beside a live one destroys its
// own object.
void SpineTest::load(const std::function<void(eng::SettingsStore&)>& prefs, const std::string& file) {
  if (prefs) prefs(store());
  scene.reset();
  scene = std::make_unique<eng::Scene>("game");
  eng::Scene::setActive(scene.get());
  eng::SceneLoader::loadScene(*scene, eng::Resources::path("scenes/" + file));
  for (const char* path : {"Canvas/Score", "Canvas/Score/newrcd", "Canvas/coinN", "Canvas/warpUi/n"})
    ensure<eng::Text>(path);
  for (const char* name : {"musicSlider", "soundSlider"}) {
    const std::string path = std::string("CanvasTop/settingBox/audioSliders/") + name;
    ensure<eng::Slider>(path);
    auto* s = at(path)->getComponent<eng::Slider>();
    s->minValue = eng::AudioMixer::kSilenceDb;  // the volume sliders run in dB
    s->maxValue = 0;
  }
  ensure<eng::Toggle>("CanvasTop/settingBox/ToggleIntroMv");
}

void SpineTest::launch(const std::function<void(eng::SettingsStore&)>& prefs, const std::string& file) {
  load(prefs, file);
  frames(1);
}

// The input state advances after each frame, so a key fed in before the call is still fresh when
// the frame runs.
void SpineTest::frames(int n) {
  for (int i = 0; i < n; ++i) {
    eng::FrameLoop::instance().runFrame(1.0f / 60.0f);
    eng::Input::instance().beginFrame();
  }
}

// Press and release get a frame each, so the game sees both.
void SpineTest::tapKey(eng::Key key) {
  eng::Input::instance().keyDown(key);
  frames(1);
  eng::Input::instance().keyUp(key);
  frames(1);
}

std::string SpineTest::textAt(const std::string& path) {
  return game::scene::textOf(at(path)).value_or("<no text>");
}

game::Gcont& SpineTest::gc() {
  game::Gcont* g = game::Gcont::instance();
  EXPECT_NE(g, nullptr);
  return *g;
}

game::eventCon& SpineTest::ec() {
  game::eventCon* e = game::eventCon::instance();
  EXPECT_NE(e, nullptr);
  return *e;
}

eng::SettingsStore& SpineTest::store() { return eng::playerPrefs(); }

}  // namespace spinetest
