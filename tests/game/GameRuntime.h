#pragma once
// Where every game test starts: the engine's and the game's types registered
// (once per program), a fresh clock, frame loop and routine list, no quit
// pending, English, released input and an empty settings store.
#include "engine/core/FrameLoop.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineTypes.h"
#include "engine/platform/Input.h"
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
  eng::Application::setSystemLanguage("en");
  eng::Input::instance().releaseAll();
  eng::Input::instance().beginFrame();
  eng::playerPrefs().close();
  eng::playerPrefs().deleteAll();
}

}  // namespace gametest
