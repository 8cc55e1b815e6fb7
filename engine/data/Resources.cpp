/*
 * Resolves resource names to files and reads them whole, with the root and the registered names
 * held in one shared state. The root is searched for on first use unless setRoot came earlier.
 */
#include "engine/data/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/data/AssetFolder.h"

namespace eng {
namespace fs = std::filesystem;
namespace {
struct ResourceState {
  fs::path root;
  // The transparent comparison lets find() take a string_view without building a string.
  std::map<std::string, fs::path, std::less<>> texts;
};
ResourceState& resourceState() {
  static ResourceState s;
  return s;
}

}  // namespace

const fs::path& Resources::root() {
  ResourceState& s = resourceState();
  if (s.root.empty()) s.root = locateAssetFolder(processAssetSearch());
  return s.root;
}

void Resources::setRoot(fs::path root) { resourceState().root = std::move(root); }

void Resources::registerText(std::string name, fs::path file) { resourceState().texts[std::move(name)] = std::move(file); }

std::optional<fs::path> Resources::textPath(std::string_view name) {
  // A registered path is returned without checking that it exists; loadText then gives nothing if
  // it cannot be opened.
  if (auto it = resourceState().texts.find(name); it != resourceState().texts.end()) return it->second;
  // The order decides between files of the same name: .xml wins over .json.
  for (const char* ext : {".xml", ".json", ".txt"}) {
    fs::path p = root() / (std::string(name) + ext);
    std::error_code ec;
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view name) {
  const auto p = textPath(name);
  return p ? readFile(*p) : std::nullopt;
}

std::optional<std::string> Resources::readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace eng
