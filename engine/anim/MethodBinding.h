#pragma once
// A call by name that data can wire up: "Component.method" on a target
// object, with fixed JSON arguments. Animation events, the director's end
// and interface callbacks use it.
//   JSON: "Boss.pong"  or  { "target": "path" | null, "method": "Boss.pong", "args": [] }
// Without a target the call goes to the object that owns the binding.
#include <string>
#include <string_view>

#include "engine/core/Codec.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {

struct MethodBinding {
  Ref<GameObject> target;
  bool hasTarget = false;  // a named target that is gone is not the owner
  std::string method;
  Json args = Json::array();

  bool empty() const { return method.empty(); }
  // False (and logged) when the call could not be made.
  bool invoke(GameObject& owner) const;
};

// Calls "Component.method" on `target`. Logs and returns false when the
// component or method is missing or the arguments do not fit.
bool invokeMethod(GameObject& target, std::string_view componentMethod, const Json& args);

template <> struct Codec<MethodBinding> {
  static Json toJson(const MethodBinding& b);
  static void fromJson(MethodBinding& b, const Json& j, LoadContext& ctx);
  static void remap(MethodBinding& b, const RemapTable& t) { Codec<Ref<GameObject>>::remap(b.target, t); }
};

}  // namespace eng
