#pragma once
// The shipped game scene over an empty store, one frame in (every Start
// run), with helpers to reach its objects and to play frames and keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"
#include "tests/game/GameRuntime.h"

namespace tutortest {

class TutorTest : public ::testing::Test {
protected:
  std::unique_ptr<eng::Scene> scene;

  void SetUp() override {
    gametest::resetGameRuntime();
    scene = gametest::startShippedGame();
  }
  void TearDown() override { gametest::unloadGameScene(scene); }

  static void frames(int n) { gametest::runFrames(n); }
  static void tapKey(eng::Key key) {
    eng::Input::instance().keyDown(key);
    frames(1);
    eng::Input::instance().keyUp(key);
    frames(1);
  }
  // Inactive objects too: the first path element among the roots.
  eng::GameObject* at(const std::string& path) const {
    const size_t slash = path.find('/');
    for (eng::Transform* r : scene->rootTransforms()) {
      eng::GameObject& go = r->gameObject();
      if (go.name() != path.substr(0, slash)) continue;
      if (slash == std::string::npos) return &go;
      if (eng::GameObject* c = go.child(path.substr(slash + 1))) return c;
    }
    ADD_FAILURE() << "no object at " << path;
    return nullptr;
  }
  bool shown(const std::string& path) const {
    eng::GameObject* go = at(path);
    return go && go->activeInHierarchy();
  }
  // An attempt under way: the title gone, the in-game interface up.
  void startPlaying() {
    at("Canvas/title")->setActive(false);
    at("Canvas/inGaUi")->setActive(true);
    frames(1);
  }
  static game::Gcont& gc() { return *game::Gcont::instance(); }
  static game::eventCon& ec() { return *game::eventCon::instance(); }
};

}  // namespace tutortest
