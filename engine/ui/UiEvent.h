#pragma once
// The list of calls an interface element makes when something happens to it
// (a click, a new slider value). Data writes each call as "Component.method"
// or {"target": "path", "call": "Component.method", "args": [...]}; a single
// call may stand for a list of one. A call without fixed arguments to a method
// taking one receives the element's new value.
#include <vector>

#include "engine/anim/MethodBinding.h"
#include "engine/core/Codec.h"

namespace eng {

class UiEvent {
public:
  std::vector<MethodBinding> calls;

  bool empty() const { return calls.empty(); }
  // Each call with its own arguments; `owner` is the target of calls without one.
  void invoke(GameObject& owner) const;
  // As above, handing `value` to calls that take it.
  void invoke(GameObject& owner, const Json& value) const;
};

template <> struct Codec<UiEvent> {
  static Json toJson(const UiEvent& e);
  static void fromJson(UiEvent& e, const Json& j, LoadContext& ctx);
  static void remap(UiEvent& e, const RemapTable& t) { Codec<std::vector<MethodBinding>>::remap(e.calls, t); }
};

}  // namespace eng
