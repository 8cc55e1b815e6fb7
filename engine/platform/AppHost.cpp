/*
 * Hosts the game: start opens the data folder, audio, display, renderer and physics and hooks them
 * into the shared frame loop, and run then drives that loop until something asks to quit. Each
 * pass takes in events and the optional driver's input, runs one frame through the hooks, then
 * checks the reasons to stop. Drawing and presenting are separate hooks joined by drewFrame_, so a
 * skipped draw also skips the present. start must succeed before frames can draw or present
 * anything.
 */
#include "engine/platform/AppHost.h"

#include <SDL.h>
#include <glad/gl.h>

#include <chrono>
#include <cstdlib>

#include "engine/audio/AudioTypes.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/PointerRouting.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Application.h"
#include "engine/platform/ColliderPresses.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/platform/FrameStats.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"

namespace eng {
namespace fs = std::filesystem;
namespace {
constexpr float kHeadlessFrame = 1.0f / 60.0f;

std::optional<Key> keyFromSdl(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE:
      return Key::Escape;
    // The Android back button acts as Escape, so game code has one key to handle.
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_q:
      return Key::Q;
    case SDLK_w:
      return Key::W;
    case SDLK_a:
      return Key::A;
    case SDLK_s:
      return Key::S;
    case SDLK_d:
      return Key::D;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_RETURN:
      return Key::Return;
    default:
      return std::nullopt;
  }
}

int sdlButton(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_MIDDLE:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    default:
      return -1;
  }
}

// A variable that is set but empty counts as no display.
bool hasDisplay() {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (display && *display) || (wayland && *wayland);
}

bool sdlDriverChosen() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  return driver && *driver;
}
}  // namespace

AppHost::AppHost(HostOptions options) : options_(std::move(options)) {
  dataDir_ = options_.dataDir.empty() ? defaultDataDir() : options_.dataDir;
}

AppHost::~AppHost() {
  // The frame loop outlives a host; its hooks must not call into a dead one.
  for (int id : hooks_) FrameLoop::instance().removeHook(id);
  ColliderPresses::uninstall();
  // The capture source calls into renderer_ through this host, so it is cleared before the
  // renderer goes. The renderer in turn goes before the context it was created from.
  ScreenCapture::setSource(nullptr);
  UiSystem::uninstall();
  physics_.reset();
  renderer_.reset();
  context_.reset();
}

// Takes the first of XDG_DATA_HOME, HOME and the working directory that is usable; an empty
// variable is passed over like an unset one.
fs::path AppHost::defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "glintrun";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/glintrun";
  return fs::current_path() / "glintrun-data";
}

// Runs its body once, so it may be called ahead of start, which calls it again. The folder is made
// before the log and the preferences open inside it, and the error_code overload reports a failure
// without throwing.
void AppHost::openData() {
  if (dataOpen_) return;
  dataOpen_ = true;
  std::error_code ec;
  fs::create_directories(dataDir_, ec);
  log::init(dataDir_ / "log.txt");
  Random::global().reseed(options_.seed);
  playerPrefs().open(dataDir_);
}

bool AppHost::start() {
  openData();
  if (options_.headless)
    useSilentAudioOutput();
  else
    openAudioOutput();
  Application::setOpenUrlRecorder(options_.headless);

  RenderContextDef def;
  def.size = options_.size;
  if (options_.headless) {
    // A headless run gets a GL context only when asked for; with no backend renderer_ stays null
    // and drawAndCapture draws nothing.
    def.backend = options_.needsOffscreenGl ? RenderBackend::Offscreen : RenderBackend::None;
  } else if (hasDisplay()) {
    def.backend = RenderBackend::Window;
  } else if (sdlDriverChosen()) {
    // SDL_VIDEODRIVER named by hand (offscreen, dummy): draw offscreen as asked.
    def.backend = RenderBackend::Offscreen;
  } else {
    log::error("display: no display was found (neither DISPLAY nor WAYLAND_DISPLAY is set); "
               "run with --headless to play without a window");
    return false;
  }
  std::string error;
  context_ = RenderContext::create(def, &error);
  if (!context_) {
    log::error("display: cannot start the {} backend: {}", backendName(def.backend), error);
    return false;
  }
  // Backends without a window return null here and have no minimum size to set.
  if (SDL_Window* window = context_->window())
    SDL_SetWindowMinimumSize(window, kMinimumWindowSize.x, kMinimumWindowSize.y);
  if (context_->hasGl()) {
    renderer_ = Renderer::create(*context_, &error);
    if (!renderer_) {
      log::error("renderer: {}", error);
      return false;
    }
    ScreenCapture::setSource([this] { return renderer_->captureRgb(); });
  }
  log::info("display: {} backend, {}x{}", backendName(def.backend), context_->drawableSize().x,
            context_->drawableSize().y);
  Screen::setSize(context_->drawableSize());
  // The world exists before the scene loads: the scene sets its layer matrix.
  physics_ = std::make_unique<PhysicsWorld>();
  frame_ = std::make_unique<RenderFrame>();
  UiSystem::install();
  ColliderPresses::install();
  FrameLoop& loop = FrameLoop::instance();
  // The returned ids are kept so that the destructor can unhook them; two of these lambdas hold a
  // pointer to this host.
  hooks_.push_back(loop.addHook(FramePhase::Input, [] { PointerRouting::dispatch(); }, 100));
  hooks_.push_back(loop.addHook(FramePhase::Render, [this] { drawAndCapture(); }, 100));
  hooks_.push_back(loop.addHook(FramePhase::Present, [this] { presentDrawn(); }, 100));
  hooks_.push_back(loop.addHook(FramePhase::FrameEnd, [] { playerPrefs().flushIfDirty(); }, 100));
  return true;
}

// Before start has made a context, the requested size stands in for the real one.
glm::ivec2 AppHost::screenSize() const { return context_ ? context_->drawableSize() : options_.size; }

// Minimising a window can bring both a focus loss and a minimise event; the flag lets only the
// first one broadcast. Preferences are saved here at once, without waiting for the flush at the
// end of a frame.
void AppHost::pause() {
  if (paused_) return;
  paused_ = true;
  Application::setPaused(true);
  Scene::active().broadcastApplicationPause(true);
  playerPrefs().save();
}

void AppHost::resume() {
  if (!paused_) return;
  paused_ = false;
  Application::setPaused(false);
  Scene::active().broadcastApplicationPause(false);
}

// The first call decides the exit code; later ones are ignored. The loop ends at its next check,
// not inside this call.
void AppHost::quit(int code) {
  if (quitting_) return;
  quitting_ = true;
  exitCode_ = code;
}

void AppHost::handleEvent(const SDL_Event& e) {
  Input& in = Input::instance();
  const int height = screenSize().y;
  switch (e.type) {
    case SDL_QUIT:
      quit(0);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST || e.window.event == SDL_WINDOWEVENT_MINIMIZED) pause();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_RESTORED) resume();
      // Losing focus pauses the game but leaves it drawing; only a minimised or hidden window
      // stops the drawing as well.
      if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_HIDDEN) minimised_ = true;
      if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
          e.window.event == SDL_WINDOWEVENT_MAXIMIZED)
        minimised_ = false;
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && context_) {
        context_->setSize({e.window.data1, e.window.data2});
        Screen::setSize(context_->drawableSize());
      }
      break;
    case SDL_MOUSEMOTION:
      // SDL counts y down from the top edge while Input is given y up from the bottom: in a window
      // 1920 high, an event at y 100 becomes 1820.
      in.setPointer({static_cast<float>(e.motion.x), static_cast<float>(height - e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
      in.setPointer({static_cast<float>(e.button.x), static_cast<float>(height - e.button.y)});
      in.pointerDown(sdlButton(e.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      in.setPointer({static_cast<float>(e.button.x), static_cast<float>(height - e.button.y)});
      in.pointerUp(sdlButton(e.button.button));
      break;
    case SDL_MOUSEWHEEL:
      in.wheel(static_cast<float>(e.wheel.y) * 0.1f);
      break;
    case SDL_KEYDOWN:
      // Key repeats are dropped, so a held key gives one keyDown until it is released.
      if (auto k = keyFromSdl(e.key.keysym.sym); k && !e.key.repeat) in.keyDown(*k);
      break;
    case SDL_KEYUP:
      if (auto k = keyFromSdl(e.key.keysym.sym)) in.keyUp(*k);
      break;
    default:
      break;
  }
}

void AppHost::drawAndCapture() {
  // A screenshot waits for the window to come back.
  if (minimised_) return;
  if (!renderer_) {
    // With nothing to draw with, a requested screenshot is reported once and dropped, or the error
    // would come back every frame.
    if (pendingShot_) {
      log::error("screenshot {}: this run has no display to draw with", pendingShot_->string());
      pendingShot_.reset();
    }
    return;
  }
  // A custom drawer replaces the whole scene and interface pass, yet its output is still presented
  // and captured like any other frame.
  if (drawer_) {
    drawer_(*renderer_);
  } else {
    SceneRenderer::collect(*frame_);
    appendInterface(*frame_, context_->drawableSize());
    renderer_->render(*frame_);
  }
  drewFrame_ = true;
  // The capture happens in the render phase, before the present, because a buffer swap leaves the
  // back buffer's contents undefined.
  if (pendingShot_) {
    if (renderer_->captureFramePng(*pendingShot_))
      log::info("screenshot written to {}", fs::absolute(*pendingShot_).string());
    else
      log::error("screenshot {} could not be written", pendingShot_->string());
    pendingShot_.reset();
  }
}

void AppHost::presentDrawn() {
  if (!drewFrame_) return;
  context_->present();
  // An offscreen drawable has no swap to wait on: without a finish the driver
  // runs ahead and keeps the memory of every frame still in flight.
  if (context_->backend() == RenderBackend::Offscreen) glFinish();
}

int AppHost::run(const std::function<void()>& loadScene) {
  loadScene();
  if (options_.stats) stats_ = std::make_unique<FrameStats>();
  using Clock = std::chrono::steady_clock;
  // The clock starts after the scene has loaded, so loading time does not count towards the first
  // frame's step.
  auto last = Clock::now();
  int64_t frames = 0;
  // Headless runs keep the fixed clock even when they draw offscreen.
  const bool windowed = context_ && context_->window() && !options_.headless;
  FramePacer pacer;
  while (!quitting_) {
    drewFrame_ = false;
    Input::instance().beginFrame();
    if (windowed) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) handleEvent(e);
    }
    if (driver_) driver_->beforeFrame(*this);
    // A driver may quit from beforeFrame, in which case no further frame is run.
    if (quitting_) break;
    // Here frames counts finished frames, so frames + 1 is the one about to run: with a limit of
    // 3, the screenshot is requested when frames is 2. A negative limit means no limit, and a
    // driver overrides the limit altogether.
    const bool lastScripted = !driver_ && options_.frames >= 0 && frames + 1 >= options_.frames;
    if (lastScripted && options_.screenshot) pendingShot_ = options_.screenshot;

    // Without a window each frame advances by exactly 1/60 second however long it really takes,
    // which keeps such runs independent of machine speed.
    float dt = kHeadlessFrame;
    if (windowed) {
      const auto now = Clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    FrameLoop::instance().runFrame(dt);
    ++frames;
    if (stats_) {
      stats_->frameDone(FrameLoop::instance().lastTimings());
      // The renderer's figures are read only for frames that were drawn; this also avoids touching
      // a null renderer_.
      if (drewFrame_) stats_->frameDrawn(renderer_->stats());
    }
    if (Application::quitRequested()) quit(0);
    if (driver_) {
      driver_->afterFrame(*this);
      if (driver_->finished()) quit(driver_->exitCode());
    } else if (options_.frames >= 0 && frames >= options_.frames) {
      quit(0);
    }
    // Vsync holds a visible window to the display's rate; a hidden or
    // minimised one, or a driver without vsync, is held by the clock.
    if (windowed) pacer.waitForNextFrame(Time::targetFrameRate());
  }
  // Quit handlers run while the preferences are still open, so what they store is in place before
  // the close.
  Scene::active().broadcastApplicationQuit();
  playerPrefs().close();
  if (stats_) {
    fmt::print("{}\n", stats_->json());
    std::fflush(stdout);
  }
  return exitCode_;
}

}  // namespace eng
