/*
 * Keeps one game scene and refills it at each switch instead of creating a new Scene. Requests
 * from load or loadAsync only record an index; processPending, called at frame end, counts frames
 * and then hands over to loadNow, which empties the scene and runs the entry's builder on it. The
 * state is one shared set of slots, so a newer request replaces a pending one.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

namespace eng {
namespace {
struct SceneSlots {
  std::vector<std::pair<std::string, SceneManager::Builder>> list;
  int active = -1;
  int pending = -1;
  int framesWaited = 0;
  std::shared_ptr<AsyncSceneLoad> op;
  std::unique_ptr<Scene> scene;
};
SceneSlots& sceneSlots() {
  static SceneSlots s;
  return s;
}
}  // namespace

void SceneManager::setBuildList(std::vector<std::pair<std::string, Builder>> list) { sceneSlots().list = std::move(list); }
int SceneManager::activeIndex() { return sceneSlots().active; }
int SceneManager::sceneCount() { return static_cast<int>(sceneSlots().list.size()); }

const std::string& SceneManager::activeName() {
  static const std::string none;
  const SceneSlots& s = sceneSlots();
  return s.active >= 0 && s.active < sceneCount() ? s.list[static_cast<size_t>(s.active)].first : none;
}

Scene& SceneManager::scene() {
  SceneSlots& s = sceneSlots();
  if (!s.scene) {
    s.scene = std::make_unique<Scene>("game");
    Scene::setActive(s.scene.get());
  }
  return *s.scene;
}

void SceneManager::loadNow(int index) {
  SceneSlots& s = sceneSlots();
  if (index < 0 || index >= sceneCount()) {
    log::error("scene index {} is not in the build list", index);
    return;
  }
  Scene& sc = scene();
  Scene::setActive(&sc);
  // destroyAll leaves the removal to processDestroys, so both run here; otherwise the builder
  // would add its objects beside the old tree.
  sc.destroyAll();
  sc.processDestroys();
  sc.setName(s.list[static_cast<size_t>(index)].first);
  s.active = index;
  s.list[static_cast<size_t>(index)].second(sc);
}

std::shared_ptr<AsyncSceneLoad> SceneManager::loadAsync(int index) {
  SceneSlots& s = sceneSlots();
  s.pending = index;
  s.framesWaited = 0;
  s.op = std::make_shared<AsyncSceneLoad>();
  return s.op;
}

void SceneManager::load(const std::string& name) {
  SceneSlots& s = sceneSlots();
  for (size_t i = 0; i < s.list.size(); ++i)
    if (s.list[i].first == name) {
      loadAsync(static_cast<int>(i));
      // A named load completes at this frame's end.
      s.framesWaited = 2;
      return;
    }
  log::error("no scene named '{}' in the build list", name);
}

void SceneManager::processPending() {
  SceneSlots& s = sceneSlots();
  if (s.pending < 0) return;
  // Report some progress first, as the loading bar expects to move.
  if (s.framesWaited < 2) {
    // After loadAsync the first call reports 0.45, the second 0.9 and the third loads; load starts
    // the count at 2 and skips both waits.
    ++s.framesWaited;
    if (s.op) s.op->progress = 0.45f * static_cast<float>(s.framesWaited);
    return;
  }
  const int index = s.pending;
  s.pending = -1;
  loadNow(index);
  if (s.op) {
    s.op->progress = 1.0f;
    s.op->isDone = true;
  }
}

}  // namespace eng

namespace eng {

void SceneManager::shutdown() {
  SceneSlots& s = sceneSlots();
  // Routines are dropped while the scene still exists, and the active pointer stays set until the
  // scene is gone.
  RoutineScheduler::instance().clear();
  s.scene.reset();
  Scene::setActive(nullptr);
  Templates::clear();
  s.active = -1;
  s.pending = -1;
}

}  // namespace eng
