/*
 * Feeds hand-built SDL events straight to a headless AppHost and checks what comes out in the
 * pause state, the preferences store, the scene drawer and Input. Each test starts its own host
 * through the fixture, on a private data folder, and passes events to handleEvent without using
 * the SDL queue. Pause state, scenes, preferences and input are reached through static calls, so
 * whatever a test changes there outlasts its host unless it is put back.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/platform/AppHost.h"
#include "engine/platform/Application.h"
#include "tests/engine/data/TempFolder.h"

namespace {

class PauseProbe : public eng::Component {
public:
  std::vector<bool> seen;
  void onApplicationPause(bool paused) override { seen.push_back(paused); }
};

SDL_Event windowEvent(Uint8 kind) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = kind;
  return e;
}

class HostEvents : public ::testing::Test {
protected:
  // The tests run in parallel processes: one data folder each.
  testutil::TempFolder dir;
  std::unique_ptr<eng::AppHost> host;
  // With the default of -1 no GL is asked for, which suits tests that only handle events; a frame
  // count is for tests that call run and draw.
  void startHost(int frames = -1) {
    eng::HostOptions o;
    o.headless = true;
    o.dataDir = dir.path();
    o.frames = frames;
    o.needsOffscreenGl = frames >= 0;
    host = std::make_unique<eng::AppHost>(o);
    ASSERT_TRUE(host->start());
  }
  // Also called by hand between the cases of the minimise test and then once more by gtest, so
  // each step must bear being repeated. Scenes are shut down while the host still exists.
  void TearDown() override {
    eng::SceneManager::shutdown();
    host.reset();
    eng::Application::setPaused(false);
  }
};

TEST_F(HostEvents, FocusLossPausesAndSavesAndFocusGainResumes) {
  startHost();
  auto* probe = eng::SceneManager::scene().createObject("probe")->addComponent<PauseProbe>();
  eng::playerPrefs().setInt("k", 5);

  host->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
  EXPECT_TRUE(eng::Application::isPaused());
  EXPECT_FALSE(eng::playerPrefs().hasUnsavedChanges()) << "pausing saves the store";
  // Already paused by the focus loss, so this must not notify again; likewise the restore after
  // the focus gain. Four events give two calls.
  host->handleEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  host->handleEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
  host->handleEvent(windowEvent(SDL_WINDOWEVENT_RESTORED));
  EXPECT_FALSE(eng::Application::isPaused());
  EXPECT_EQ(probe->seen, (std::vector<bool>{true, false})) << "one pause, one resume";
}

TEST_F(HostEvents, NothingIsDrawnWhileTheWindowIsMinimised) {
  struct Case {
    std::vector<Uint8> events;
    int draws;
  };
  // The run is limited to 4 frames, so a visible window draws 4 times; a hidden one must still get
  // through run, with 0 draws.
  for (const Case& c : {Case{{}, 4}, Case{{SDL_WINDOWEVENT_MINIMIZED}, 0}, Case{{SDL_WINDOWEVENT_HIDDEN}, 0},
                        Case{{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, 4}}) {
    startHost(4);
    int draws = 0;
    host->setSceneDrawer([&](eng::Renderer&) { ++draws; });
    for (Uint8 e : c.events) host->handleEvent(windowEvent(e));
    host->run([] {});
    EXPECT_EQ(draws, c.draws) << c.events.size() << " window events";
    TearDown();
  }
}

TEST_F(HostEvents, PointerAndKeysReachInputWithTheOriginAtTheBottomLeft) {
  startHost();
  eng::Input::instance().beginFrame();
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 10;
  e.button.y = 100;
  host->handleEvent(e);
  // SDL counts y from the top: 100 down on a 960 px screen is 860 up from the bottom.
  EXPECT_EQ(eng::Input::mousePosition(), eng::Vec2(10, 960 - 100));
  EXPECT_TRUE(eng::Input::getMouseButtonDown(0));
  SDL_Event k{};
  k.type = SDL_KEYDOWN;
  k.key.keysym.sym = SDLK_ESCAPE;
  host->handleEvent(k);
  EXPECT_TRUE(eng::Input::getKeyDown(eng::Key::Escape));
  // No release events were sent, and Input is a shared instance that would carry the held button
  // and key into a later test.
  eng::Input::instance().releaseAll();
}

}  // namespace
