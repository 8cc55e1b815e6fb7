/*
 * Holds the parts of the JSON codecs that need no template: float lists, rotations, colours and
 * object references. References are written as a scene path or a template name. On reading, null
 * and templates are assigned at once, while a path is handed to the load context to be resolved
 * later. The code after a ctx.fail call counts on that call not returning.
 */
#include "engine/core/Codec.h"

#include <cstdio>

#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"

namespace eng {

const char* jsonTypeName(const Json& j) {
  switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    case Json::value_t::binary: return "binary data";
    case Json::value_t::discarded: return "nothing";
    default: return "a number";
  }
}

// Fills n consecutive floats starting at out. The size test comes first because the loop indexes
// the list without further checks; elements before a bad one have already been written.
void readFloats(float* out, size_t n, const Json& j, LoadContext& ctx) {
  if (!j.is_array() || j.size() != n) ctx.fail("expected a list of " + std::to_string(n) + " numbers");
  for (size_t i = 0; i < n; ++i) {
    if (!j[i].is_number()) {
      LoadContext::Scope s(ctx, i);
      ctx.fail(std::string("expected a number, got ") + jsonTypeName(j[i]));
    }
    out[i] = j[i].get<float>();
  }
}

// Goes through Euler angles both ways, so a rotation may read back as an equivalent set of angles
// rather than the ones first typed.
Json Codec<Quat>::toJson(Quat q) { return Codec<Vec3>::toJson(eulerFromQuat(q)); }

void Codec<Quat>::fromJson(Quat& q, const Json& j, LoadContext& ctx) {
  Vec3 e;
  Codec<Vec3>::fromJson(e, j, ctx);
  q = quatFromEuler(e);
}

Json Codec<Color>::toJson(Color c) { return Json::array({c.r, c.g, c.b, c.a}); }

void Codec<Color>::fromJson(Color& c, const Json& j, LoadContext& ctx) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length is tested as well because sscanf alone would take "#12345" as 12, 34 and 5.
    // "#FF8000" gives 255, 128, 0 with alpha left at 255, stored as 1, about 0.502, 0 and 1.
    const bool ok = (s.size() == 7 && std::sscanf(s.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
                    (s.size() == 9 && std::sscanf(s.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
    if (!ok) ctx.fail("expected a colour like \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
    c = {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    return;
  }
  if (j.is_array() && j.size() == 3) {
    readFloats(&c.r, 3, j, ctx);
    c.a = 1;
    return;
  }
  // Any other shape ends here too, so its error asks for four numbers.
  readFloats(&c.r, 4, j, ctx);
}

std::string objectPath(const GameObject& obj) {
  std::string path = obj.name();
  for (Transform* p = obj.transform().parent(); p; p = p->parent()) path = p->gameObject().name() + "/" + path;
  return path;
}

Json referenceToJson(const GameObject* obj) {
  if (!obj) return nullptr;
  // Only the root of a template is written by name; an object below it gets a path like any other.
  if (obj->isTemplate() && !obj->transform().parent()) return Json{{"template", obj->name()}};
  return objectPath(*obj);
}

void referenceFromJson(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> assign, const char* wanted) {
  if (j.is_null()) {
    assign(nullptr);
    return;
  }
  if (j.is_object() && j.contains("template")) {
    if (!j["template"].is_string()) ctx.fail("\"template\" must name a template");
    const std::string name = j["template"].get<std::string>();
    GameObject* t = Templates::find(name);
    if (!t) ctx.fail("no template named '" + name + "'");
    assign(t);
    return;
  }
  if (!j.is_string()) ctx.fail(std::string("expected ") + wanted + ", got " + jsonTypeName(j));
  const std::string path = j.get<std::string>();
  // The callback may run after this function has returned, so path and assign are captured by
  // value. ctx is captured by reference and must outlive it.
  ctx.resolveLater([&ctx, path, assign = std::move(assign)] {
    GameObject* go = ctx.objectAt(path);
    if (!go) ctx.fail("no object at path '" + path + "'");
    assign(go);
  });
}

// Accepts an object or one of its components; null or any other kind of Object gives null.
GameObject* objectOf(Object* o) {
  if (auto* go = dynamic_cast<GameObject*>(o)) return go;
  if (auto* c = dynamic_cast<Component*>(o)) return &c->gameObject();
  return nullptr;
}

const GameObject* ownerOf(const Component* c) { return c ? &c->gameObject() : nullptr; }

// Prefers a component of exactly the wanted type over one that merely derives from it, whatever
// their order on the object. Components marked destroyed are skipped in the exact search.
Component* findComponentOn(GameObject& obj, const std::type_info& type) {
  for (const auto& c : obj.components()) {
    const Component& component = *c;
    if (!component.destroyed() && std::type_index(typeid(component)) == std::type_index(type)) return c.get();
  }
  // A base type: the first component whose registered type derives from it.
  if (const TypeInfo* t = TypeRegistry::find(std::type_index(type))) return obj.getComponent(*t);
  return nullptr;
}

}  // namespace eng
