#pragma once
// Loads the shipped game scene over a fresh settings store and drives frames.
// Game components of later subsystems are stood in for by minimal types
// registered under the same names (the real ones win once registered first).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/data/SettingsStore.h"
#include "engine/input/Input.h"
#include "src/game/Gcont.h"
#include "src/game/eventCon.h"

namespace spinetest {

// The volume handler the settings box's sliders call, reduced to what reaches the mixer.
class audioSlider : public eng::Component {
public:
  static void reflect(eng::TypeBuilder<audioSlider>& b) { b.method("musicVol", &audioSlider::musicVol); }
  void musicVol(float db);
};

// The shop panel's close: hides the panel it sits on.
class itemNIapCont : public eng::Component {
public:
  static void reflect(eng::TypeBuilder<itemNIapCont>& b) { b.method("close", &itemNIapCont::close); }
  void close() { gameObject().setActive(false); }
};

class SpineTest : public ::testing::Test {
protected:
  std::unique_ptr<eng::Scene> scene;

  void SetUp() override;
  void TearDown() override;

  // Loads assets/scenes/<file>; `prefs` fills the store first, as an earlier
  // session would have.
  void load(const std::function<void(eng::SettingsStore&)>& prefs = {}, const std::string& file = "game.json");
  // Loads and runs the first frame (every Start).
  void launch(const std::function<void(eng::SettingsStore&)>& prefs = {}, const std::string& file = "game.json");
  void frames(int n);
  void tapKey(eng::Key key);

public:
  // Static so that case tables can reach the live scene too.
  static eng::GameObject* at(const std::string& path) { return eng::Scene::active().find(path); }
  static std::string textAt(const std::string& path);
  static game::Gcont& gc();
  static game::eventCon& ec();
  static eng::SettingsStore& store();
};

}  // namespace spinetest
