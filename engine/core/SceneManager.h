#pragma once
// The build list of scenes (index 0 the loader, 1 the game) and switching
// between them. A switch asked for during a frame happens at that frame's
// end, after the deferred destroys; the old scene's OnDestroy callbacks run.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Scene;

struct AsyncSceneLoad {
  float progress = 0;  // 0..1
  bool isDone = false;
};

class SceneManager {
public:
  using Builder = std::function<void(Scene&)>;
  static void setBuildList(std::vector<std::pair<std::string, Builder>> list);
  static int activeIndex();
  static const std::string& activeName();
  static int sceneCount();

  // Builds scene `index` now, replacing the active one (start-up, tests).
  static void loadNow(int index);
  // Switches over the next frames, reporting progress.
  static std::shared_ptr<AsyncSceneLoad> loadAsync(int index);
  static void load(const std::string& name);
  // Called by the frame loop at frame end.
  static void processPending();
  static Scene& scene();
  // Tears the game scene and the template library down before static
  // destruction starts (components may reach engine-wide state).
  static void shutdown();
};

}  // namespace eng
