/*
 * Turns a "Component.method" string into a call through reflection, and converts such bindings to
 * and from JSON. A binding first settles its receiver, the stored target or the owner, then passes
 * it on to be searched for the component and that component's type info for the method. A step
 * that finds nothing is logged and ends the call with false.
 */
#include "engine/anim/MethodBinding.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace eng {

bool invokeMethod(GameObject& target, std::string_view componentMethod, const Json& args) {
  // Splits at the first dot: "Boss.pong" gives "Boss" and "pong", while "A.b.c" would look for a
  // method "b.c" on "A".
  const size_t dot = componentMethod.find('.');
  if (dot == std::string_view::npos) {
    log::errorOnce("call:" + std::string(componentMethod),
                   "cannot call '" + std::string(componentMethod) + "': expected \"Component.method\"");
    return false;
  }
  const std::string_view typeName = componentMethod.substr(0, dot);
  const std::string_view methodName = componentMethod.substr(dot + 1);
  Component* c = target.getComponent(typeName);
  if (!c) {
    // The key holds the object's name too, so the same missing component is reported once per
    // object name.
    log::errorOnce("call:" + target.name() + ":" + std::string(componentMethod),
                   "cannot call '" + std::string(componentMethod) + "': '" + target.name() + "' has no " +
                       std::string(typeName));
    return false;
  }
  const MethodInfo* m = c->typeInfo().method(methodName);
  if (!m) {
    log::errorOnce("call:" + std::string(componentMethod),
                   "cannot call '" + std::string(componentMethod) + "': " + c->typeInfo().name() +
                       " has no bound method '" + std::string(methodName) + "'");
    return false;
  }
  // Only a DataError turns into false; another exception thrown by the method passes through to
  // the caller.
  try {
    m->invoke(*c, args);
  } catch (const DataError& e) {
    log::error("cannot call '{}' on '{}': {}", componentMethod, target.name(), e.problem());
    return false;
  }
  return true;
}

bool MethodBinding::invoke(GameObject& owner) const {
  // An unset binding is normal and returns false without a log entry.
  if (empty()) return false;
  GameObject* to = hasTarget ? target.get() : &owner;
  if (!to) {
    log::warn("'{}' bound on '{}' was not called: its target is gone", method, owner.name());
    return false;
  }
  return invokeMethod(*to, method, args);
}

Json Codec<MethodBinding>::toJson(const MethodBinding& b) {
  if (b.empty()) return nullptr;
  Json j = {{"method", b.method}, {"args", b.args}};
  if (b.hasTarget) j["target"] = Codec<Ref<GameObject>>::toJson(b.target);
  return j;
}

void Codec<MethodBinding>::fromJson(MethodBinding& b, const Json& j, LoadContext& ctx) {
  // Clears old values first, so the string form ends up with no arguments and no target even when
  // b was in use before.
  b = MethodBinding{};
  if (j.is_null()) return;
  if (j.is_string()) {
    b.method = j.get<std::string>();
    return;
  }
  if (!j.is_object()) ctx.fail(std::string("expected \"Component.method\" or an object, got ") + jsonTypeName(j));
  {
    LoadContext::Scope s(ctx, "method");
    if (!j.contains("method")) ctx.fail("missing \"method\"");
    Codec<std::string>::fromJson(b.method, j["method"], ctx);
  }
  if (auto it = j.find("args"); it != j.end()) {
    LoadContext::Scope s(ctx, "args");
    if (!it->is_array()) ctx.fail("\"args\" must be a list");
    b.args = *it;
  }
  // A null target means the same as none: the owner receives the call.
  if (auto it = j.find("target"); it != j.end() && !it->is_null()) {
    LoadContext::Scope s(ctx, "target");
    // The flag records that a target was named, so a reference that resolves to nothing does not
    // fall back to the owner.
    b.hasTarget = true;
    Codec<Ref<GameObject>>::fromJson(b.target, *it, ctx);
  }
}

}  // namespace eng
