#pragma once
// The names of every object a scene file creates, read from the JSON alone so
// tools can check layouts without starting the game.
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace game {

class SceneObjectNames {
public:
  using NameSet = std::set<std::string, std::less<>>;

  // Follows "base" (relative to the file), then "objects" and their
  // "children", and the names "overrides" give. Throws eng::DataError when a
  // file cannot be read.
  static NameSet fromFile(const std::filesystem::path& file);
  static void collect(const nlohmann::json& doc, const std::filesystem::path& folder, NameSet& out);
};

}  // namespace game
