#pragma once
// Builds scenes and templates from JSON.
//
// Scene file:   {"name": "game", "layerNames": {"8": "marble", ...},
//                "<section>": {...} (handled by registered sections),
//                "objects": [object, ...]}
// Override file: {"base": "game.json", "overrides": [{"path": "Gcont", ...object fields...}],
//                 "objects": [extra objects]}
// Object:       {"name", "tag", "layer" (number or name), "active", "position", "euler", "scale",
//                "template": name (start from a copy of that template),
//                "components": [{"type": "Gcont", "enabled": true, "<field>": value, ...}],
//                "children": [object, ...]}
// References are object paths: from the scene's roots in a scene file (inactive
// objects included), from the template's root in a template ("." is the root).
// Any error stops the load with a DataError naming file, JSON path and problem.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

class GameObject;
class Scene;
class LoadContext;

class SceneLoader {
public:
  using Section = std::function<void(const nlohmann::json&, LoadContext&)>;
  // A top-level key of scene files handled by an engine module (physics
  // layer matrix, render settings, ...).
  static void registerSection(std::string key, Section handler);

  // Replaces the content of `scene` with the file's objects and runs their
  // Awake/OnEnable in execution order. Throws DataError.
  static void loadScene(Scene& scene, const std::filesystem::path& file);
  static void loadSceneJson(Scene& scene, const nlohmann::json& doc, const std::string& fileName);

  // Builds one template into `library`; the root is returned.
  static GameObject* loadTemplate(Scene& library, const std::filesystem::path& file);
  static GameObject* loadTemplateJson(Scene& library, const nlohmann::json& doc, const std::string& fileName);

  // Makes Templates::find read assets/templates/<name>.json. A broken
  // template file is logged and treated as missing... unless `strict`, when
  // the error propagates (start-up validation uses that).
  static void installTemplateLoader(bool strict);

  static nlohmann::json readJsonFile(const std::filesystem::path& file);
};

}  // namespace eng
