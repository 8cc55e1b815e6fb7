#pragma once
// Reading the animation module's JSON descriptions: the file behind an asset
// name, and typed members with errors that name the file and the place.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/Codec.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"

namespace eng::anim {

// <assets>/<relative>.json parsed, or nullopt after logging why not.
std::optional<Json> readJsonAsset(const std::string& relative);

// The asset loader of a JSON-described type: <assets>/<folder><name>.json
// through T::fromJson; a bad file is logged and reads as missing.
template <class T> std::unique_ptr<Asset> loadJsonAsset(const std::string& folder, std::string_view name) {
  const std::string relative = folder + std::string(name);
  auto j = readJsonAsset(relative);
  if (!j) return nullptr;
  try {
    return T::fromJson(*j, relative + ".json");
  } catch (const DataError& e) {
    log::error("{}", e.what());
    return nullptr;
  }
}

template <class T> T memberOr(const Json& obj, const char* key, T fallback, LoadContext& ctx) {
  auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  LoadContext::Scope s(ctx, key);
  T v{};
  Codec<T>::fromJson(v, *it, ctx);
  return v;
}

template <class T> T member(const Json& obj, const char* key, LoadContext& ctx) {
  if (!obj.contains(key)) ctx.fail(std::string("missing \"") + key + "\"");
  return memberOr<T>(obj, key, T{}, ctx);
}

// The array under `key`, or an empty one when absent.
const Json& arrayOr(const Json& obj, const char* key, LoadContext& ctx);

void requireObject(const Json& j, LoadContext& ctx);

}  // namespace eng::anim
