#pragma once
// Where the game's content lives and how named text resources map to files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Resources {
public:
  // The assets folder (see AssetFolder.h): beside an installed binary, else
  // the checkout it was built from, else $GLINTRUN_ASSETS.
  static const std::filesystem::path& root();
  static void setRoot(std::filesystem::path root);
  static std::filesystem::path path(std::string_view relative) { return root() / relative; }

  // A text resource by name comes from its registered file, else from
  // <root>/<name>.xml, .json or .txt.
  static void registerText(std::string name, std::filesystem::path file);
  static std::optional<std::filesystem::path> textPath(std::string_view name);
  static std::optional<std::string> loadText(std::string_view name);

  static std::optional<std::string> readFile(const std::filesystem::path& file);
};

}  // namespace eng
