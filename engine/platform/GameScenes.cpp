/*
 * Sets up which scenes exist and which files they come from. Construction makes the object
 * reachable through instance(), registers the stage layout, hands the build list to the scene
 * manager and hooks pending scene changes to the end of the frame. The profile is the one piece of
 * state that changes, and it picks both the scene file and the layout.
 */
#include "engine/platform/GameScenes.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/data/ContentChecks.h"
#include "engine/data/SceneLoader.h"

namespace eng {
namespace {
GameScenes*& current() {
  static GameScenes* g = nullptr;
  return g;
}
}  // namespace

GameScenes::GameScenes(std::string profile, std::string layoutOverride)
    : profile_(std::move(profile)), layoutOverride_(std::move(layoutOverride)) {
  current() = this;
  SceneLoader::installTemplateLoader(false);
  registerLayout();
  SceneManager::setBuildList({
      {"loader", [](Scene& s) { SceneLoader::loadScene(s, Resources::path("scenes/loader.json")); }},
      {"game",
       [this](Scene& s) {
         // The profile is read when the scene loads, not when the list is built, so switching
         // needs no new list. The lambda holds this, so the object must outlive the list.
         SceneLoader::loadScene(s, Resources::path(profile_ == "arena" ? "scenes/arena.json" : "scenes/game.json"));
       }},
  });
  FrameLoop::instance().addHook(FramePhase::FrameEnd, [] { SceneManager::processPending(); }, 200);
}

// Valid only after a GameScenes has been constructed, as the pointer starts null.
GameScenes& GameScenes::instance() { return *current(); }

std::filesystem::path GameScenes::layoutFile() const {
  // An override wins for both profiles, so switching then keeps the same layout.
  if (!layoutOverride_.empty()) return layoutOverride_;
  return Resources::path(profile_ == "arena" ? "layout/objPosi_arena.xml" : "layout/objPosi.xml");
}

void GameScenes::registerLayout() const { Resources::registerText("objPosi", layoutFile()); }

void GameScenes::checkContent() const {
  checkAssetFolder(Resources::root());
  // Both profiles' scenes: the title switches between them.
  for (const char* scene : {"scenes/loader.json", "scenes/game.json", "scenes/arena.json"})
    checkJsonFile(Resources::path(scene));
  checkLayoutFile(layoutFile());
  checkJsonFolder(Resources::path("templates"));
}

void GameScenes::switchProfile() {
  profile_ = profile_ == "arena" ? "run" : "arena";
  // Registered before the load is requested, so the scene finds the new profile's layout under the
  // same "objPosi" name.
  registerLayout();
  SceneManager::load("game");
}

// Index 0 is the loader, the first entry of the build list.
void GameScenes::loadFirst() { SceneManager::loadNow(0); }

}  // namespace eng
