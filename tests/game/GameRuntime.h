#pragma once
// Where every game test starts: the engine's and the game's types registered
// (once per program), a fresh clock, frame loop and routine list, no quit
// pending, English, released input and an empty settings store.
#include <memory>

#include "engine/core/FrameLoop.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/GamesService.h"
#include "engine/platform/MainThreadQueue.h"
#include "src/registry.h"

namespace gametest {

inline void resetGameRuntime() {
  static const bool registered = [] {
    eng::registerEngineTypes();
    game::registerGameTypes();
    return true;
  }();
  (void)registered;
  eng::Time::reset();
  eng::FrameLoop::instance().reset();
  eng::RoutineScheduler::instance().clear();
  eng::Application::clearQuit();
  eng::MainThreadQueue::clear();
  eng::GamesService::reset();
  eng::Application::setSystemLanguage("en");
  eng::Input::instance().releaseAll();
  eng::Input::instance().beginFrame();
  eng::playerPrefs().close();
  eng::playerPrefs().deleteAll();
}

// A fresh runtime with `scene` active, templates read as data, and a world
// without gravity that the test steps by hand.
inline std::unique_ptr<eng::PhysicsWorld> liveSceneWithHandSteppedWorld(eng::Scene& scene) {
  resetGameRuntime();
  eng::SceneLoader::installTemplateLoader(false);
  eng::Scene::setActive(&scene);
  eng::PhysicsWorldDef def;
  def.stepWithFrameLoop = false;
  def.gravity = {0, 0, 0};
  return std::make_unique<eng::PhysicsWorld>(def);
}

// Undoes liveSceneWithHandSteppedWorld: no routine, object, template or open store outlives the test.
inline void endLiveScene(eng::Scene& scene, std::unique_ptr<eng::PhysicsWorld>& world) {
  eng::RoutineScheduler::instance().clear();
  world.reset();
  scene.destroyAll();
  scene.processDestroys();
  eng::Scene::setActive(nullptr);
  eng::Templates::clear();
  eng::playerPrefs().close();
}

// Frames of the whole loop (routines included), with input read afresh.
inline void runFrames(int n) {
  for (int i = 0; i < n; ++i) {
    eng::FrameLoop::instance().runFrame(1.0f / 60.0f);
    eng::Input::instance().beginFrame();
  }
}

// The shipped game scene, loaded live and made the active one.
inline std::unique_ptr<eng::Scene> loadGameScene() {
  auto scene = std::make_unique<eng::Scene>("game");
  eng::Scene::setActive(scene.get());
  eng::SceneLoader::loadScene(*scene, eng::Resources::path("scenes/game.json"));
  return scene;
}

// The shipped game scene over the run layout, one frame in: the first stage
// stands behind the title, as at a first start.
inline std::unique_ptr<eng::Scene> startShippedGame() {
  eng::SceneLoader::installTemplateLoader(true);
  eng::Resources::registerText("objPosi", eng::Resources::path("layout/objPosi.xml"));
  auto scene = loadGameScene();
  runFrames(1);
  return scene;
}

inline void unloadGameScene(std::unique_ptr<eng::Scene>& scene) {
  eng::RoutineScheduler::instance().clear();
  scene.reset();
  eng::Scene::setActive(nullptr);
  eng::Templates::clear();
  eng::playerPrefs().close();
}

}  // namespace gametest
