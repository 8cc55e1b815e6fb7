#include "engine/ui/UiEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace eng {
namespace {

// Arity of the bound method, or -1 when it cannot be found (invokeMethod then
// logs the reason).
int arityOf(GameObject& target, const std::string& componentMethod) {
  const size_t dot = componentMethod.find('.');
  if (dot == std::string::npos) return -1;
  Component* c = target.getComponent(std::string_view(componentMethod).substr(0, dot));
  if (!c) return -1;
  const MethodInfo* m = c->typeInfo().method(std::string_view(componentMethod).substr(dot + 1));
  return m ? static_cast<int>(m->arity) : -1;
}

void run(const std::vector<MethodBinding>& calls, GameObject& owner, const Json* value) {
  // A handler may rewire or destroy this element; run the list as it was.
  const std::vector<MethodBinding> copy = calls;
  const Ref<GameObject> alive(owner);
  for (const MethodBinding& b : copy) {
    if (!alive) return;
    if (b.empty()) continue;
    if (!value || !b.args.empty()) {
      b.invoke(owner);
      continue;
    }
    GameObject* to = b.hasTarget ? b.target.get() : &owner;
    if (!to) {
      log::warn("'{}' bound on '{}' was not called: its target is gone", b.method, owner.name());
      continue;
    }
    invokeMethod(*to, b.method, arityOf(*to, b.method) == 1 ? Json::array({*value}) : Json::array());
  }
}

}  // namespace

void UiEvent::invoke(GameObject& owner) const { run(calls, owner, nullptr); }

void UiEvent::invoke(GameObject& owner, const Json& value) const { run(calls, owner, &value); }

Json Codec<UiEvent>::toJson(const UiEvent& e) {
  Json out = Json::array();
  for (const MethodBinding& b : e.calls) {
    Json j = Codec<MethodBinding>::toJson(b);
    if (j.is_object()) {
      j["call"] = j["method"];
      j.erase("method");
    }
    out.push_back(std::move(j));
  }
  return out;
}

void Codec<UiEvent>::fromJson(UiEvent& e, const Json& j, LoadContext& ctx) {
  e.calls.clear();
  if (j.is_null()) return;
  // Targets may resolve after the whole file is read, into the binding's own
  // storage, so the list is sized first and filled in place.
  const auto readOne = [&](MethodBinding& b, const Json& item) {
    if (item.is_object() && item.contains("call")) {
      if (item.contains("method")) ctx.fail("give either \"call\" or \"method\", not both");
      Json renamed = item;
      renamed["method"] = renamed["call"];
      renamed.erase("call");
      Codec<MethodBinding>::fromJson(b, renamed, ctx);
    } else {
      Codec<MethodBinding>::fromJson(b, item, ctx);
    }
    if (b.empty()) ctx.fail("a call needs \"Component.method\"");
    if (b.method.find('.') == std::string::npos) ctx.fail("'" + b.method + "' is not \"Component.method\"");
  };
  if (!j.is_array()) {
    e.calls.resize(1);
    readOne(e.calls[0], j);
    return;
  }
  e.calls.resize(j.size());
  for (size_t i = 0; i < j.size(); ++i) {
    LoadContext::Scope s(ctx, i);
    readOne(e.calls[i], j[i]);
  }
}

}  // namespace eng
