#include "engine/data/Resources.h"

#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

namespace eng {
namespace fs = std::filesystem;
namespace {
struct State {
  fs::path root;
  std::map<std::string, fs::path, std::less<>> texts;
};
State& state() {
  static State s;
  return s;
}

fs::path findRoot() {
  if (const char* env = std::getenv("GLINTRUN_ASSETS"); env && *env) return env;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
      if (fs::is_directory(dir / "assets" / "scenes", ec)) return dir / "assets";
    }
  }
  return fs::path(GLINTRUN_SOURCE_DIR) / "assets";
}
}  // namespace

const fs::path& Resources::root() {
  State& s = state();
  if (s.root.empty()) s.root = findRoot();
  return s.root;
}

void Resources::setRoot(fs::path root) { state().root = std::move(root); }

void Resources::registerText(std::string name, fs::path file) { state().texts[std::move(name)] = std::move(file); }

std::optional<fs::path> Resources::textPath(std::string_view name) {
  if (auto it = state().texts.find(name); it != state().texts.end()) return it->second;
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
