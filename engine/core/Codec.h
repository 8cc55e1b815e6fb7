/*
 * Picks at compile time, from a field's type, how it turns into JSON and back. Containers hand
 * each element to the element type's codec, so nested types work without extra code. Scalars check
 * the JSON type before converting and report mismatches through the load context. References to
 * objects and components are stored as the object's location and may be filled in after fromJson
 * returns, whereas asset references are looked up by name at once. Remapping exists only where a
 * reference can be reached.
 */
#pragma once
// How each field type is written to and read from JSON, and how references
// inside it are pointed at copies after instantiate.
//   Codec<T>::toJson(const T&) -> Json
//   Codec<T>::fromJson(T&, const Json&, LoadContext&)   (ctx.fail on bad data)
//   Codec<T>::remap(T&, const RemapTable&)              (references only)
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng {

using Json = nlohmann::json;

// Declared only, which is why the helpers that look inside objects and components are defined out
// of line.
class Component;
class GameObject;
class Transform;

// Left undefined on purpose of the lookup: using a type with no matching specialization fails to
// compile. Enable lets a specialization cover a whole family of types, such as the integers.
template <class T, class Enable = void> struct Codec;

// True when the codec of T has a remap that accepts these arguments. The vector codec uses it to
// offer remap only for elements that have one, which also works for vectors of vectors.
template <class T> concept HasRemap = requires(T& v, const RemapTable& t) { Codec<T>::remap(v, t); };

const char* jsonTypeName(const Json& j);

template <> struct Codec<bool> {
  static Json toJson(bool v) { return v; }
  static void fromJson(bool& v, const Json& j, LoadContext& ctx) {
    if (!j.is_boolean()) ctx.fail(std::string("expected true or false, got ") + jsonTypeName(j));
    v = j.get<bool>();
  }
};

// Takes whole numbers in either JSON form and refuses those that T cannot hold, rather than
// letting the cast change them.
template <class T> struct Codec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
  static Json toJson(T v) { return v; }
  static void fromJson(T& v, const Json& j, LoadContext& ctx) {
    if (j.is_number_integer()) {
      const auto x = j.get<long long>();
      // For an 8-bit unsigned T, -1 fails the first test and 300 the second. The upper limit is
      // compared as unsigned because the maximum of a 64-bit unsigned T does not fit in long long;
      // the x > 0 test keeps negative values out of that cast.
      if (x < static_cast<long long>(std::numeric_limits<T>::min()) ||
          (x > 0 && static_cast<unsigned long long>(x) > static_cast<unsigned long long>(std::numeric_limits<T>::max())))
        ctx.fail("integer out of range");
      v = static_cast<T>(x);
      return;
    }
    if (j.is_number_float()) {
      const double d = j.get<double>();
      // A float without a fraction counts as whole: 3.0 is read as 3, while 3.5 falls through to
      // the failure at the end. For a 32-bit int the limit below is 2^31, so 2147483647.0 passes
      // and 2147483648.0 does not.
      if (std::isfinite(d) && std::trunc(d) == d) {
        // Converting a value outside T's range is undefined, so check first;
        // 2^digits is the first whole number above T's maximum.
        if (d < static_cast<double>(std::numeric_limits<T>::min()) ||
            d >= std::ldexp(1.0, std::numeric_limits<T>::digits))
          ctx.fail("integer out of range");
        v = static_cast<T>(d);
        return;
      }
    }
    ctx.fail(std::string("expected a whole number, got ") + jsonTypeName(j));
  }
};

// Enums travel as plain numbers. Reading goes through the long long codec, so 2.0 is taken as 2
// and 2.5 is refused.
template <class T> struct Codec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static Json toJson(T v) { return static_cast<long long>(v); }
  static void fromJson(T& v, const Json& j, LoadContext& ctx) {
    long long x = 0;
    Codec<long long>::fromJson(x, j, ctx);
    v = static_cast<T>(x);
  }
};

template <class T> struct Codec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
  static Json toJson(T v) { return v; }
  static void fromJson(T& v, const Json& j, LoadContext& ctx) {
    // Integers are numbers too, so a field may be given as 1 instead of 1.0.
    if (!j.is_number()) ctx.fail(std::string("expected a number, got ") + jsonTypeName(j));
    v = j.get<T>();
  }
};

template <> struct Codec<std::string> {
  static Json toJson(const std::string& v) { return v; }
  static void fromJson(std::string& v, const Json& j, LoadContext& ctx) {
    if (!j.is_string()) ctx.fail(std::string("expected a string, got ") + jsonTypeName(j));
    v = j.get<std::string>();
  }
};

// Passes the value through untouched, null included, for fields that interpret their own JSON.
template <> struct Codec<Json> {
  static Json toJson(const Json& v) { return v; }
  static void fromJson(Json& v, const Json& j, LoadContext&) { v = j; }
};

void readFloats(float* out, size_t n, const Json& j, LoadContext& ctx);

// The vector codecs hand readFloats the address of x, so the components must lie next to each
// other in the order x, y, z, w.
template <> struct Codec<Vec2> {
  static Json toJson(Vec2 v) { return Json::array({v.x, v.y}); }
  static void fromJson(Vec2& v, const Json& j, LoadContext& ctx) { readFloats(&v.x, 2, j, ctx); }
};
template <> struct Codec<Vec3> {
  static Json toJson(Vec3 v) { return Json::array({v.x, v.y, v.z}); }
  static void fromJson(Vec3& v, const Json& j, LoadContext& ctx) { readFloats(&v.x, 3, j, ctx); }
};
template <> struct Codec<Vec4> {
  static Json toJson(Vec4 v) { return Json::array({v.x, v.y, v.z, v.w}); }
  static void fromJson(Vec4& v, const Json& j, LoadContext& ctx) { readFloats(&v.x, 4, j, ctx); }
};
// Rotations are written as Euler angles in degrees.
template <> struct Codec<Quat> {
  static Json toJson(Quat q);
  static void fromJson(Quat& q, const Json& j, LoadContext& ctx);
};
// [r, g, b], [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <> struct Codec<Color> {
  static Json toJson(Color c);
  static void fromJson(Color& c, const Json& j, LoadContext& ctx);
};

template <class T> struct Codec<std::vector<T>> {
  static Json toJson(const std::vector<T>& v) {
    Json out = Json::array();
    for (const auto& x : v) out.push_back(Codec<T>::toJson(x));
    return out;
  }
  static void fromJson(std::vector<T>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) ctx.fail(std::string("expected a list, got ") + jsonTypeName(j));
    v.clear();
    // Sized once, before any element is read: a reference element may keep its own address for
    // later resolution, and growing the vector during the loop would move it. Clearing first means
    // every element starts from its default instead of an old value.
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      // Ties a failure inside the element to its index.
      LoadContext::Scope s(ctx, i);
      Codec<T>::fromJson(v[i], j[i], ctx);
    }
  }
  static void remap(std::vector<T>& v, const RemapTable& t)
    requires HasRemap<T>
  {
    for (auto& x : v) Codec<T>::remap(x, t);
  }
};

// Unlike a vector, the list must have exactly N entries; a shorter one does not leave the rest at
// their defaults.
template <class T, size_t N> struct Codec<std::array<T, N>> {
  static Json toJson(const std::array<T, N>& v) {
    Json out = Json::array();
    for (const auto& x : v) out.push_back(Codec<T>::toJson(x));
    return out;
  }
  static void fromJson(std::array<T, N>& v, const Json& j, LoadContext& ctx) {
    if (!j.is_array() || j.size() != N) ctx.fail("expected a list of " + std::to_string(N) + " values");
    for (size_t i = 0; i < N; ++i) {
      LoadContext::Scope s(ctx, i);
      Codec<T>::fromJson(v[i], j[i], ctx);
    }
  }
};

// --- references -----------------------------------------------------------

// Path of an object from its scene's roots ("Canvas/title/startBt").
std::string objectPath(const GameObject& obj);
// A template root reads back as {"template": name}.
Json referenceToJson(const GameObject* obj);
// Reads null, "path" or {"template": name}; resolution may be deferred.
void referenceFromJson(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> assign,
                       const char* wanted);
GameObject* objectOf(Object* o);
const GameObject* ownerOf(const Component* c);
Component* findComponentOn(GameObject& obj, const std::type_info& type);

// Sorts T into the kinds of reference that have a codec. T must be a complete type wherever this
// is used, since is_base_of needs its definition.
template <class T> struct RefTraits {
  static constexpr bool isObject = std::is_same_v<T, GameObject>;
  static constexpr bool isComponent = std::is_base_of_v<Component, T>;
  static constexpr bool isAsset = std::is_base_of_v<Asset, T>;
};

// Turns the object named in the data into what the reference holds: the object itself, or its
// component of type T. Null stays null, but an object lacking the component is an error.
template <class T> T* referenceTarget(GameObject* go, LoadContext& ctx) {
  if (!go) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return go;
  } else {
    auto* c = dynamic_cast<T*>(findComponentOn(*go, typeid(T)));
    if (!c) ctx.fail("object '" + objectPath(*go) + "' has no component of the wanted type");
    return c;
  }
}

// A component is saved as its object's location alone, and T selects the component again on
// reading. With two components of the same type on one object, a reference to the second therefore
// reads back as the first.
template <class T> struct Codec<Ref<T>, std::enable_if_t<RefTraits<T>::isObject || RefTraits<T>::isComponent>> {
  static Json toJson(const Ref<T>& r) {
    T* p = r.get();
    if (!p) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>)
      return referenceToJson(p);
    else
      return referenceToJson(ownerOf(p));
  }
  static void fromJson(Ref<T>& r, const Json& j, LoadContext& ctx) {
    // Cleared first, so the old target is not visible while a path waits to be resolved.
    r = nullptr;
    // The callback holds r by reference, so the field must stay at the same address until it has
    // run.
    referenceFromJson(
        j, ctx, [&r, &ctx](GameObject* go) { r = referenceTarget<T>(go, ctx); }, "an object path");
  }
  // Only targets found in the table are swapped for their copies; a reference to something outside
  // the copied set keeps its target.
  static void remap(Ref<T>& r, const RemapTable& t) {
    if (T* p = r.get())
      if (Object* n = t.lookup(p)) r = static_cast<T*>(n);
  }
};

// Stores the asset's name and looks it up on reading, which may run its loader. There is no remap,
// so copies go on sharing the same asset.
template <class T> struct Codec<Ref<T>, std::enable_if_t<RefTraits<T>::isAsset>> {
  static Json toJson(const Ref<T>& r) { return r ? Json(r->assetName()) : Json(nullptr); }
  static void fromJson(Ref<T>& r, const Json& j, LoadContext& ctx) {
    if (j.is_null()) {
      r = nullptr;
      return;
    }
    if (!j.is_string()) ctx.fail(std::string("expected an asset name, got ") + jsonTypeName(j));
    T* a = Assets::get<T>(j.get<std::string>());
    if (!a) ctx.fail("no asset named '" + j.get<std::string>() + "'");
    r = a;
  }
};

// Raw pointers appear only as method arguments coming from scripts.
template <class T> struct Codec<T*, std::enable_if_t<RefTraits<T>::isObject || RefTraits<T>::isComponent>> {
  // Wrapped in a Ref so that a pointer and a reference field produce the same JSON.
  static Json toJson(T* p) { return Codec<Ref<T>>::toJson(Ref<T>(p)); }
  static void fromJson(T*& p, const Json& j, LoadContext& ctx) {
    Ref<T> r;
    Codec<Ref<T>>::fromJson(r, j, ctx);
    p = r.get();
  }
};

}  // namespace eng
