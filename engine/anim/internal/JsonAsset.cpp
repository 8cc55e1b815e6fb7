/*
 * Reads an asset file into JSON and checks the shape of its parts; a file that cannot be read or
 * parsed is logged, while a wrong shape goes to the load context's fail.
 */
#include "engine/anim/internal/JsonAsset.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

namespace eng::anim {

std::optional<Json> readJsonAsset(const std::string& relative) {
  const auto path = Resources::path(relative + ".json");
  const auto text = Resources::readFile(path);
  if (!text) {
    log::error("asset file {} is missing", path.string());
    return std::nullopt;
  }
  // With exceptions switched off, a syntax error yields a discarded value, which is tested next.
  Json j = Json::parse(*text, nullptr, false);
  if (j.is_discarded()) {
    log::error("asset file {} is not valid JSON", path.string());
    return std::nullopt;
  }
  return j;
}

const Json& arrayOr(const Json& obj, const char* key, LoadContext& ctx) {
  // Static because the caller receives a reference that must outlive this call.
  static const Json kEmpty = Json::array();
  auto it = obj.find(key);
  if (it == obj.end()) return kEmpty;
  if (!it->is_array()) {
    LoadContext::Scope s(ctx, key);
    ctx.fail(std::string("expected a list, got ") + jsonTypeName(*it));
  }
  return *it;
}

void requireObject(const Json& j, LoadContext& ctx) {
  if (!j.is_object()) ctx.fail(std::string("expected an object, got ") + jsonTypeName(j));
}

}  // namespace eng::anim
