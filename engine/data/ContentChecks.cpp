/*
 * Checks content files and throws DataError at the first problem; a check that returns has found
 * none. The layout and JSON checks both go through readWholeFile, so a missing path, a folder and
 * an unreadable file get their own messages before any parsing. A layout is then tested for
 * well-formed XML and the name of its root, a JSON file for syntax alone.
 */
#include "engine/data/ContentChecks.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/LoadContext.h"
#include "engine/data/SceneLoader.h"
#include "engine/data/XmlDocument.h"

namespace eng {
namespace fs = std::filesystem;
namespace {

constexpr const char* kLayoutRoot = "objectPosi";

std::string readWholeFile(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(file, ec)) throw DataError(file.string(), "", "the file does not exist");
  if (fs::is_directory(file, ec)) throw DataError(file.string(), "", "this is a folder, not a file");
  // Cleared so that the message below cannot report an error left by an earlier call.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw DataError(file.string(), "", std::string("the file cannot be read: ") + std::strerror(errno));
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw DataError(file.string(), "", "the file cannot be read to its end");
  return text;
}

}  // namespace

void checkAssetFolder(const fs::path& root) {
  std::error_code ec;
  if (!fs::is_directory(root / "scenes", ec))
    throw DataError(root.string(), "",
                    "the asset folder is missing or has no scenes/ (set GLINTRUN_ASSETS to the game's assets folder)");
}

void checkLayoutFile(const fs::path& file) {
  const std::string text = readWholeFile(file);
  // A file of blanks and line breaks counts as empty too, and gets this plain message rather than
  // the parser's.
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    throw DataError(file.string(), "", "the stage layout is empty");
  const XmlDocument doc = XmlDocument::parse(text, file.string());
  if (!doc.ok()) {
    const XmlError& e = doc.error();
    throw DataError(file.string(), fmt::format("line {}, column {}", e.line, e.column),
                    "not well-formed XML: " + e.description);
  }
  const XmlNode root = doc.root();
  if (!root) throw DataError(file.string(), "", "the stage layout has no root element");
  if (root.name() != kLayoutRoot)
    throw DataError(file.string(), fmt::format("<{}>", root.name()),
                    fmt::format("the root element must be <{}>", kLayoutRoot));
}

void checkJsonFile(const fs::path& file) {
  // Accepting is cheaper than building the document; only a broken file is parsed again for its message.
  if (!nlohmann::json::accept(readWholeFile(file))) SceneLoader::readJsonFile(file);
}

void checkJsonFolder(const fs::path& folder) {
  // If the folder cannot be opened, the iterator starts at its end and nothing is checked.
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".json") checkJsonFile(entry.path());
}

}  // namespace eng
