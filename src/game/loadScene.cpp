/*
 * Starts loading the scene after the active one, then runs a routine that copies the load's
 * progress into the bar once per frame until it reaches 1.
 */
#include "src/game/loadScene.h"

#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"

namespace game {

void loadScene::start() {
  const int next = eng::SceneManager::activeIndex() + 1;
  // Indices start at 0, so with two scenes in the list, scene 1 has no successor and nothing is
  // started.
  if (next >= eng::SceneManager::sceneCount()) {
    eng::log::error("loader: scene {} has no scene after it in the build list", eng::SceneManager::activeIndex());
    return;
  }
  async_operation = eng::SceneManager::loadAsync(next);
  // Must follow the assignment, because fill reads async_operation without a check.
  startRoutine("fill", fill());
}

eng::Routine loadScene::fill() {
  while (async_operation->progress < 1) {
    if (bar) bar->fillAmount = async_operation->progress;
    co_await eng::waitEndOfFrame();
  }
}

void loadScene::reflect(eng::TypeBuilder<loadScene>& b) {
  b.field("bar", &loadScene::bar)
      .property(
          "async_operation",
          [](const loadScene& l) -> nlohmann::json {
            // Reads as null until start has begun a load.
            if (!l.async_operation) return nullptr;
            return {{"progress", l.async_operation->progress}, {"isDone", l.async_operation->isDone}};
          },
          [](loadScene&, const nlohmann::json&) {
            throw eng::DataError("", "async_operation", "the running load is the loader's own and cannot be set");
          });
}

}  // namespace game
