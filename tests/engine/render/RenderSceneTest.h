/*
 * Runs scene-side render tests against the engine's global state, which is put back to a known
 * start before each test. The fixture's own scene becomes the active one; tests fill it with
 * addTo() and then step the shared frame loop with frames().
 */
#pragma once
// A live scene with the render types registered, clean clocks and settings, and a
// 540 x 960 screen, for the scene-side render components.
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayers.h"

namespace render_test {

inline void registerRenderTypesOnce() {
  // A local static is initialised once per process, and the comma turns the call into a value.
  static const bool done = (eng::registerRenderTypes(), true);
  (void)done;
}

class RenderSceneTest : public testing::Test {
protected:
  eng::Scene scene{"render"};

  void SetUp() override {
    registerRenderTypesOnce();
    eng::Time::reset();
    eng::FrameLoop::instance().reset();
    eng::Scene::setActive(&scene);
    eng::RenderSettings::reset();
    eng::SortingLayers::reset();
    eng::Screen::setSize({540, 960});
  }
  // scene is destroyed after this, so the global pointer to it must go first.
  void TearDown() override { eng::Scene::setActive(nullptr); }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) eng::FrameLoop::instance().runFrame(1.0f / 60.0f);
  }

  template <class T> T* addTo(const std::string& name, eng::Vec3 position = eng::Vec3(0)) {
    eng::GameObject* go = scene.createObject(name);
    go->transform().setPosition(position);
    return go->addComponent<T>();
  }
};

}  // namespace render_test
