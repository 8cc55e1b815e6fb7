/*
 * Builds live game objects from scene and template JSON, treating an unknown key or a wrong type
 * as an error. The file loaders parse and hand over to their Json variants, which run a Builder
 * over the document; it creates each object, applies its properties and recurses into the
 * children. References are deferred in the LoadContext and resolved by runDeferred once the
 * objects exist. Scopes opened on the way down record the current place for error messages. Both
 * loaders work inside a batch on the scene and clean up before rethrowing.
 */
#include "engine/data/SceneLoader.h"

#include <map>
#include <set>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/data/Resources.h"

namespace eng {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Being a sorted map, it makes runSections call handlers in key order, not in the order of
// registration or of the file. The local static allows registration from other static
// initialisers.
std::map<std::string, SceneLoader::Section>& sections() {
  static std::map<std::string, SceneLoader::Section> s;
  return s;
}

// build() rejects a key outside this set, so a new property has to be added here as well as
// handled in apply().
const std::set<std::string>& objectKeys() {
  static const std::set<std::string> keys{"name", "tag", "layer", "active", "position", "euler",
                                          "scale", "template", "components", "children", "path"};
  return keys;
}

// Keeps references to the scene and the context, so it must not outlive either.
class Builder {
public:
  Builder(Scene& scene, LoadContext& ctx) : scene_(scene), ctx_(ctx) {}

  // Starts from a template copy or a new object and lays the spec over it with apply(), which
  // calls back here for each child. The result is the root of the finished subtree.
  GameObject* build(const Json& spec, Transform* parent) {
    if (!spec.is_object()) ctx_.fail("an object must be a JSON object");
    // Runs before anything is created, so a misspelt key fails without leaving an object for this
    // spec.
    for (auto it = spec.begin(); it != spec.end(); ++it)
      if (!objectKeys().count(it.key())) {
        LoadContext::Scope s(ctx_, it.key());
        ctx_.fail("unknown object property '" + it.key() + "'");
      }
    GameObject* go = nullptr;
    if (spec.contains("template")) {
      LoadContext::Scope s(ctx_, "template");
      if (!spec["template"].is_string()) ctx_.fail("expected a template name");
      const std::string name = spec["template"].get<std::string>();
      GameObject* t = Templates::find(name);
      if (!t) ctx_.fail("no template named '" + name + "'");
      go = scene_.instantiate(*t, parent);
      // A copy without its own "name" is called after its template; apply() replaces this if the
      // spec names it.
      go->setName(name);
    } else {
      std::string name = "GameObject";
      if (spec.contains("name")) {
        LoadContext::Scope s(ctx_, "name");
        Codec<std::string>::fromJson(name, spec["name"], ctx_);
      }
      go = scene_.createObject(name, parent);
    }
    apply(*go, spec);
    return go;
  }

  // Sets what `spec` says on an existing object (also used by overrides).
  void apply(GameObject& go, const Json& spec) {
    // build() has already named a plain object on creation, whereas a template copy still bears
    // the template's name here.
    if (spec.contains("name") && spec.contains("template")) {
      LoadContext::Scope s(ctx_, "name");
      std::string name;
      Codec<std::string>::fromJson(name, spec["name"], ctx_);
      go.setName(name);
    }
    if (spec.contains("tag")) {
      LoadContext::Scope s(ctx_, "tag");
      std::string tag;
      Codec<std::string>::fromJson(tag, spec["tag"], ctx_);
      go.setTag(tag);
    }
    if (spec.contains("layer")) {
      LoadContext::Scope s(ctx_, "layer");
      go.setLayer(readLayer(spec["layer"], ctx_));
    }
    Transform& t = go.transform();
    // Position, angles and scale are local values, relative to the parent given to build(). A key
    // that is absent leaves the value the template or the earlier load gave.
    if (spec.contains("position")) {
      LoadContext::Scope s(ctx_, "position");
      Vec3 v;
      Codec<Vec3>::fromJson(v, spec["position"], ctx_);
      t.setLocalPosition(v);
    }
    if (spec.contains("euler")) {
      LoadContext::Scope s(ctx_, "euler");
      Vec3 v;
      Codec<Vec3>::fromJson(v, spec["euler"], ctx_);
      t.setLocalEulerAngles(v);
    }
    if (spec.contains("scale")) {
      LoadContext::Scope s(ctx_, "scale");
      Vec3 v;
      Codec<Vec3>::fromJson(v, spec["scale"], ctx_);
      t.setLocalScale(v);
    }
    if (spec.contains("components")) {
      LoadContext::Scope s(ctx_, "components");
      const Json& list = spec["components"];
      if (!list.is_array()) ctx_.fail("expected a list of components");
      for (size_t i = 0; i < list.size(); ++i) {
        LoadContext::Scope si(ctx_, i);
        component(go, list[i]);
      }
    }
    // Listed children are new objects added beside those the object already has; a template's own
    // children are not replaced or matched by name.
    if (spec.contains("children")) {
      LoadContext::Scope s(ctx_, "children");
      const Json& list = spec["children"];
      if (!list.is_array()) ctx_.fail("expected a list of objects");
      for (size_t i = 0; i < list.size(); ++i) {
        LoadContext::Scope si(ctx_, i);
        build(list[i], &t);
      }
    }
    // Comes last, so the switch acts on an object whose components and children are complete.
    if (spec.contains("active")) {
      LoadContext::Scope s(ctx_, "active");
      bool active = true;
      Codec<bool>::fromJson(active, spec["active"], ctx_);
      go.setActive(active);
    }
  }

  // Takes a name or a number. Names work for layers declared in the same file because layerNames
  // is read before the objects.
  static int readLayer(const Json& j, LoadContext& ctx) {
    if (j.is_string()) {
      const int l = Layers::nameToLayer(j.get<std::string>());
      if (l < 0) ctx.fail("unknown layer name '" + j.get<std::string>() + "'");
      return l;
    }
    int l = 0;
    Codec<int>::fromJson(l, j, ctx);
    if (l < 0 || l >= Layers::kCount) ctx.fail("layer must be 0..31");
    return l;
  }

private:
  void component(GameObject& go, const Json& spec) {
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
      ctx_.fail("a component needs a \"type\" name");
    const std::string typeName = spec["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::find(typeName);
    if (!type) {
      LoadContext::Scope s(ctx_, "type");
      ctx_.fail("unknown component type '" + typeName + "'");
    }
    // A template copy or an override edits the component it already has.
    Component* c = go.getComponent(*type);
    // A component whose exact type name differs from the one asked for is not edited; one of the
    // requested type is added instead.
    if (!c || std::string(c->typeInfo().name()) != typeName) {
      // The object's Transform exists from the start, so it is edited and not added.
      if (type->name() == "Transform") {
        c = &go.transform();
      } else {
        if (!type->canCreate()) {
          LoadContext::Scope s(ctx_, "type");
          ctx_.fail("component type '" + typeName + "' cannot be created");
        }
        c = go.addComponent(*type);
      }
    }
    // Field setters run with currentObject set to the owner, and the previous value is put back
    // afterwards. An exception skips that, but it also ends the load this context belongs to.
    GameObject* prev = std::exchange(ctx_.currentObject, &go);
    // The JSON library keeps object keys sorted, so fields are set in alphabetical order, whatever
    // their order in the file; a setter must not rely on a later key.
    for (auto it = spec.begin(); it != spec.end(); ++it) {
      if (it.key() == "type") continue;
      LoadContext::Scope s(ctx_, it.key());
      if (it.key() == "enabled") {
        bool on = true;
        Codec<bool>::fromJson(on, it.value(), ctx_);
        c->setEnabled(on);
        continue;
      }
      const FieldInfo* f = type->field(it.key());
      if (!f) ctx_.fail("component " + typeName + " has no field '" + it.key() + "'");
      f->set(*c, it.value(), ctx_);
    }
    ctx_.currentObject = prev;
  }

  Scene& scene_;
  LoadContext& ctx_;
};

// For "Stage/Hud/Score" the roots are searched for "Stage", and the rest, "Hud/Score", is looked
// up below it. If that fails the search goes on, so a second root of the same name can still
// match. Destroyed roots are passed over.
GameObject* findFromRoots(const Scene& scene, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (Transform* r : scene.rootTransforms()) {
    GameObject& go = r->gameObject();
    if (go.name() != first || go.destroyed()) continue;
    if (slash == std::string_view::npos) return &go;
    if (GameObject* c = go.child(path.substr(slash + 1))) return c;
  }
  return nullptr;
}

void readLayerNames(const Json& doc, LoadContext& ctx) {
  if (!doc.contains("layerNames")) return;
  LoadContext::Scope s(ctx, "layerNames");
  const Json& names = doc["layerNames"];
  if (!names.is_object()) ctx.fail("expected an object of layer number -> name");
  for (auto it = names.begin(); it != names.end(); ++it) {
    LoadContext::Scope si(ctx, it.key());
    // Stays -1 when the key is not a number, so "abc" ends in the same range error as "40".
    int layer = -1;
    try {
      layer = std::stoi(it.key());
    } catch (...) {
    }
    if (layer < 0 || layer >= Layers::kCount) ctx.fail("layer numbers are 0..31");
    if (!it.value().is_string()) ctx.fail("a layer name must be a string");
    Layers::setName(layer, it.value().get<std::string>());
  }
}

// Objects in this list have no parent and become roots; nesting comes only from their "children".
void buildObjects(Scene& scene, const Json& doc, LoadContext& ctx) {
  if (!doc.contains("objects")) return;
  LoadContext::Scope s(ctx, "objects");
  const Json& list = doc["objects"];
  if (!list.is_array()) ctx.fail("expected a list of objects");
  Builder b(scene, ctx);
  for (size_t i = 0; i < list.size(); ++i) {
    LoadContext::Scope si(ctx, i);
    b.build(list[i], nullptr);
  }
}

// Runs once the objects of the base and of this document exist, so a path can reach either.
// Entries apply in list order, and a later one sees what an earlier one changed.
void applyOverrides(Scene& scene, const Json& doc, LoadContext& ctx) {
  if (!doc.contains("overrides")) return;
  LoadContext::Scope s(ctx, "overrides");
  const Json& list = doc["overrides"];
  if (!list.is_array()) ctx.fail("expected a list of overrides");
  Builder b(scene, ctx);
  for (size_t i = 0; i < list.size(); ++i) {
    LoadContext::Scope si(ctx, i);
    const Json& o = list[i];
    if (!o.is_object() || !o.contains("path") || !o["path"].is_string())
      ctx.fail("an override needs the \"path\" of the object it changes");
    GameObject* go = findFromRoots(scene, o["path"].get<std::string>());
    if (!go) {
      LoadContext::Scope sp(ctx, "path");
      ctx.fail("no object at path '" + o["path"].get<std::string>() + "'");
    }
    b.apply(*go, o);
  }
}

void runSections(const Json& doc, LoadContext& ctx) {
  for (auto& [key, handler] : sections())
    if (doc.contains(key)) {
      LoadContext::Scope s(ctx, key);
      handler(doc[key], ctx);
    }
}

// Section keys count as known only once registered, so registerSection must run before a scene
// that uses the key is loaded.
void checkTopLevel(const Json& doc, LoadContext& ctx) {
  if (!doc.is_object()) ctx.fail("a scene file must be a JSON object");
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const std::string& k = it.key();
    if (k == "name" || k == "objects" || k == "layerNames" || k == "base" || k == "overrides" || sections().count(k))
      continue;
    LoadContext::Scope s(ctx, k);
    ctx.fail("unknown scene property '" + k + "'");
  }
}

}  // namespace

// Registering a key again replaces its handler.
void SceneLoader::registerSection(std::string key, Section handler) { sections()[std::move(key)] = std::move(handler); }

Json SceneLoader::readJsonFile(const fs::path& file) {
  const auto text = Resources::readFile(file);
  if (!text) throw DataError(file.string(), "", "cannot read the file");
  try {
    return Json::parse(*text);
  } catch (const Json::parse_error& e) {
    throw DataError(file.string(), "", std::string("not valid JSON: ") + e.what());
  }
}

void SceneLoader::loadScene(Scene& scene, const fs::path& file) {
  loadSceneJson(scene, readJsonFile(file), file.string());
}

void SceneLoader::loadSceneJson(Scene& scene, const Json& doc, const std::string& fileName) {
  LoadContext ctx;
  ctx.file = fileName;
  // An object may refer to one listed after it, which can be found only when the whole list is
  // built.
  ctx.deferReferences = true;
  ctx.resolveObject = [&scene](std::string_view p) { return findFromRoots(scene, p); };
  // Stands outside the try block because nothing has been built that would need undoing.
  checkTopLevel(doc, ctx);

  scene.beginBatch();
  try {
    if (doc.contains("base")) {
      LoadContext::Scope s(ctx, "base");
      if (!doc["base"].is_string()) ctx.fail("expected the name of the base scene file");
      // The base is looked up beside the scene file: "scenes/a.json" with base "b.json" opens
      // "scenes/b.json".
      const fs::path basePath = fs::path(fileName).parent_path() / doc["base"].get<std::string>();
      const Json base = readJsonFile(basePath);
      // A context of its own makes errors in the base name the base file, not the scene that uses
      // it.
      LoadContext baseCtx;
      baseCtx.file = basePath.string();
      baseCtx.deferReferences = true;
      baseCtx.resolveObject = ctx.resolveObject;
      checkTopLevel(base, baseCtx);
      readLayerNames(base, baseCtx);
      runSections(base, baseCtx);
      buildObjects(scene, base, baseCtx);
      // Resolved before this document adds its objects, so references in the base can reach only
      // what exists by then.
      baseCtx.runDeferred();
    }
    // The order matters: layer names must be known when objects name their layers, overrides need
    // the objects they change, and references are resolved after all of these.
    readLayerNames(doc, ctx);
    runSections(doc, ctx);
    buildObjects(scene, doc, ctx);
    applyOverrides(scene, doc, ctx);
    ctx.runDeferred();
    if (doc.contains("name") && doc["name"].is_string()) scene.setName(doc["name"].get<std::string>());
  } catch (...) {
    // Never leave a half-built scene behind.
    scene.destroyAll();
    // The batch is closed on the failure path too, so each beginBatch has its endBatch.
    scene.endBatch();
    scene.processDestroys();
    throw;
  }
  scene.endBatch();
}

GameObject* SceneLoader::loadTemplate(Scene& library, const fs::path& file) {
  return loadTemplateJson(library, readJsonFile(file), file.string());
}

GameObject* SceneLoader::loadTemplateJson(Scene& library, const Json& doc, const std::string& fileName) {
  LoadContext ctx;
  ctx.file = fileName;
  ctx.deferReferences = true;
  GameObject* root = nullptr;
  // Paths are relative to the template's root, and "." or an empty path means the root itself. It
  // is captured by reference because it is still null here and gets its value when build()
  // returns.
  ctx.resolveObject = [&root](std::string_view p) -> GameObject* {
    if (!root) return nullptr;
    if (p == "." || p.empty()) return root;
    return root->child(p);
  };
  library.beginBatch();
  try {
    Builder b(library, ctx);
    root = b.build(doc, nullptr);
    // Must follow the assignment of root, or the resolver would find nothing for any path.
    ctx.runDeferred();
  } catch (...) {
    if (root) library.destroy(*root);
    library.endBatch();
    library.processDestroys();
    throw;
  }
  library.endBatch();
  return root;
}

// Installs the function that turns a template name into templates/<name>.json. With strict, a
// broken file throws to the caller; otherwise it is logged and treated as not found. A file that
// is absent gives null in both modes.
void SceneLoader::installTemplateLoader(bool strict) {
  Templates::setLoader([strict](std::string_view name, Scene& library) -> GameObject* {
    // Names reach here from stored values too; none may step out of the folder.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name == "." || name == "..") {
      log::error("'{}' is not a template name", name);
      return nullptr;
    }
    const fs::path file = Resources::path("templates") / (std::string(name) + ".json");
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return nullptr;
    try {
      GameObject* root = loadTemplate(library, file);
      // The file's name overrides any "name" inside it, so the template is called what it was
      // asked for as.
      root->setName(std::string(name));
      return root;
    } catch (const DataError& e) {
      if (strict) throw;
      log::error("{}", e.what());
      return nullptr;
    }
  });
}

}  // namespace eng
