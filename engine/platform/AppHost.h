#pragma once
// Runs the game: opens the data folder and the settings store, starts the
// display backend, loads the scene and turns the frame loop until the game
// or the script ends. Window, offscreen and no-display runs share this code.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/vec2.hpp>

union SDL_Event;

namespace eng {

class PhysicsWorld;
class Renderer;
class RenderContext;
struct RenderFrame;
class AppHost;
class FrameStats;

struct HostOptions {
  bool headless = false;
  std::filesystem::path dataDir;  // empty: $XDG_DATA_HOME/glintrun
  uint64_t seed = 1;
  glm::ivec2 size{540, 960};
  int frames = -1;  // without a script: quit after this many frames
  std::optional<std::filesystem::path> screenshot;
  bool stats = false;
  // Headless runs need GL only when something will be captured.
  bool needsOffscreenGl = false;
};

// Something that feeds input and checks results between frames (the script
// driver). Exit code: 0 done, 1 an expectation failed, 2 a script error.
class FrameDriver {
public:
  virtual ~FrameDriver() = default;
  virtual void beforeFrame(AppHost& host) = 0;
  virtual void afterFrame(AppHost& host) = 0;
  virtual bool finished() const = 0;
  virtual int exitCode() const = 0;
};

class AppHost {
public:
  explicit AppHost(HostOptions options);
  ~AppHost();
  AppHost(const AppHost&) = delete;
  AppHost& operator=(const AppHost&) = delete;

  static std::filesystem::path defaultDataDir();
  const std::filesystem::path& dataDir() const { return dataDir_; }
  const HostOptions& options() const { return options_; }

  // Opens the data folder: the log (earlier runs' logs kept) and the store.
  void openData();
  // Starts the display (opening the data folder first if not yet done).
  // False, with a logged reason, when there is none: a window was asked for
  // and no display exists, or the backend would not start.
  bool start();
  // The smallest window the interface still fits in.
  static constexpr glm::ivec2 kMinimumWindowSize{320, 480};
  // `loadScene` builds the first scene; returns the process exit code.
  int run(const std::function<void()>& loadScene);

  void setDriver(std::unique_ptr<FrameDriver> driver) { driver_ = std::move(driver); }
  // Draws the active scene with the renderer (set by the render module).
  void setSceneDrawer(std::function<void(Renderer&)> drawer) { drawer_ = std::move(drawer); }

  // Services for drivers.
  void requestScreenshot(std::filesystem::path file) { pendingShot_ = std::move(file); }
  bool hasPendingScreenshot() const { return pendingShot_.has_value(); }
  void pause();
  void resume();
  // The application's quit: the store is saved, the run ends with `code`.
  void quit(int code = 0);
  glm::ivec2 screenSize() const;
  // One window event: focus loss and minimise pause, focus and restore
  // resume, closing quits; pointer, wheel and keys go to Input.
  void handleEvent(const SDL_Event& e);
  Renderer* renderer() const { return renderer_.get(); }
  RenderContext* renderContext() const { return context_.get(); }

private:
  void drawAndCapture();
  // After the end-of-frame routines, which may still capture the drawn frame.
  void presentDrawn();

  HostOptions options_;
  std::filesystem::path dataDir_;
  std::unique_ptr<RenderContext> context_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<RenderFrame> frame_;
  std::unique_ptr<FrameDriver> driver_;
  std::function<void(Renderer&)> drawer_;
  std::optional<std::filesystem::path> pendingShot_;
  bool dataOpen_ = false;
  // Nothing is drawn while the window is minimised.
  bool minimised_ = false;
  bool quitting_ = false;
  int exitCode_ = 0;
  bool paused_ = false;
  // Only with --stats; frames before the first scene's do not count.
  std::unique_ptr<FrameStats> stats_;
  bool drewFrame_ = false;
  std::vector<int> hooks_;
};

}  // namespace eng
