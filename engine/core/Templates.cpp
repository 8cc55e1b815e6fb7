/*
 * Looks templates up by name, building one through the registered loader when it is not cached,
 * into a single non-live scene shared by them all.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/Scene.h"

namespace eng {
namespace {
struct TemplateState {
  Templates::Loader loader;
  std::map<std::string, Ref<GameObject>, std::less<>> loaded;
  std::map<std::string, bool, std::less<>> missing;
};
TemplateState& templateState() {
  static TemplateState s;
  return s;
}
}  // namespace

Scene& Templates::library() {
  static Scene lib("templates", false);
  return lib;
}

void Templates::setLoader(Loader loader) { templateState().loader = std::move(loader); }

GameObject* Templates::find(std::string_view name) {
  TemplateState& s = templateState();
  if (auto it = s.loaded.find(name); it != s.loaded.end() && it->second) return it->second.get();
  // A miss is remembered until clear, even if another loader is set; without a loader nothing is
  // recorded, so a later call can still succeed.
  if (s.missing.count(name) || !s.loader) return nullptr;
  GameObject* root = s.loader(name, library());
  if (!root) {
    s.missing.emplace(std::string(name), true);
    return nullptr;
  }
  s.loaded[std::string(name)] = root;
  return root;
}

void Templates::clear() {
  templateState().loaded.clear();
  templateState().missing.clear();
  library().destroyAll();
  library().processDestroys();
}

}  // namespace eng
