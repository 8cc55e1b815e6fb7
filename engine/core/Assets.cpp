/*
 * Keeps one process-wide table of loaders and of the assets they made, keyed by type and name. A
 * lookup tries the stored assets, then the names already known to be missing, and only then runs
 * the type's loader, storing whichever outcome it gets. Clearing drops assets and misses but keeps
 * the loaders, so names load afresh afterwards.
 */
#include "engine/core/Assets.h"

#include <map>
#include <unordered_map>

namespace eng {
namespace {
struct Store {
  std::unordered_map<std::type_index, Assets::Loader> loaders;
  std::map<std::pair<std::type_index, std::string>, std::unique_ptr<Asset>, std::less<>> assets;
  // Names a loader could not load: asked again, they stay missing quietly.
  std::map<std::pair<std::type_index, std::string>, bool> missing;
};
Store& store() {
  static Store s;
  return s;
}
}  // namespace

void Assets::registerLoader(std::type_index type, Loader loader) { store().loaders[type] = std::move(loader); }

Asset* Assets::find(std::type_index type, std::string_view name) {
  Store& s = store();
  auto key = std::make_pair(type, std::string(name));
  if (auto it = s.assets.find(key); it != s.assets.end()) return it->second.get();
  // Tested after the assets, so a name that once failed is still found when code adds it later.
  if (s.missing.count(key)) return nullptr;
  auto lit = s.loaders.find(type);
  // Not recorded as missing: the name can still load once its type has a loader.
  if (lit == s.loaders.end()) return nullptr;
  std::unique_ptr<Asset> a = lit->second(name);
  if (!a) {
    s.missing[key] = true;
    return nullptr;
  }
  a->setAssetName(std::string(name));
  Asset* raw = a.get();
  s.assets[key] = std::move(a);
  return raw;
}

Asset* Assets::add(std::type_index type, std::string name, std::unique_ptr<Asset> asset) {
  asset->setAssetName(name);
  Asset* raw = asset.get();
  store().assets[std::make_pair(type, std::move(name))] = std::move(asset);
  return raw;
}

void Assets::clear() {
  store().assets.clear();
  store().missing.clear();
}

}  // namespace eng
