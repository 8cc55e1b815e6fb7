/*
 * Gathers object names from scene JSON by recursion: a document's base file comes first, then its
 * own object lists, then the children of each object. Values of an unexpected JSON type are passed
 * over without an error.
 */
#include "src/stage/SceneObjectNames.h"

#include "engine/core/LoadContext.h"
#include "engine/data/SceneLoader.h"

namespace game {
namespace {

void collectObject(const nlohmann::json& o, SceneObjectNames::NameSet& out) {
  if (!o.is_object()) return;
  // The template's name counts only when the object has no name of its own.
  if (o.contains("name") && o["name"].is_string())
    out.insert(o["name"].get<std::string>());
  else if (o.contains("template") && o["template"].is_string())
    out.insert(o["template"].get<std::string>());
  if (o.contains("children") && o["children"].is_array())
    for (const auto& c : o["children"]) collectObject(c, out);
}

// Scene files name their base, which may name another; a loop must end in an error, not a crash.
constexpr int kMaxBaseDepth = 8;

void collectDocument(const nlohmann::json& doc, const std::filesystem::path& folder, SceneObjectNames::NameSet& out,
                     int depth) {
  if (!doc.is_object()) return;
  if (doc.contains("base") && doc["base"].is_string()) {
    const std::filesystem::path base = folder / doc["base"].get<std::string>();
    // The first file has depth 0, so eight bases in a row are read and a ninth throws.
    if (depth >= kMaxBaseDepth) throw eng::DataError(base.string(), "base", "scene bases nest too deep (a loop?)");
    // A base names its own base relative to itself, so its folder is passed on, not the first
    // file's.
    collectDocument(eng::SceneLoader::readJsonFile(base), base.parent_path(), out, depth + 1);
  }
  for (const char* key : {"objects", "overrides"})
    if (doc.contains(key) && doc[key].is_array())
      for (const auto& o : doc[key]) collectObject(o, out);
}

}  // namespace

SceneObjectNames::NameSet SceneObjectNames::fromFile(const std::filesystem::path& file) {
  NameSet out;
  collectDocument(eng::SceneLoader::readJsonFile(file), file.parent_path(), out, 0);
  return out;
}

void SceneObjectNames::collect(const nlohmann::json& doc, const std::filesystem::path& folder, NameSet& out) {
  collectDocument(doc, folder, out, 0);
}

}  // namespace game
