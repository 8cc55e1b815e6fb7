/*
 * Keeps all registered component types in one process-wide table and answers lookups by name, by
 * C++ type and along base chains. TypeRegistry::build, in the header, makes a TypeInfo and hands
 * it to add; the table then owns it and nothing here removes it, so the raw pointers given out
 * stay valid. Single-member lookups start at the asked type and climb base_, while copying and
 * remapping recurse into the base first.
 */
#include "engine/core/Reflection.h"

#include <cxxabi.h>

#include <algorithm>
#include <map>

namespace eng {
namespace {
struct ReflectedTypes {
  std::vector<std::unique_ptr<TypeInfo>> types;
  std::map<std::string, TypeInfo*, std::less<>> byName;
  std::map<std::type_index, TypeInfo*> byType;
};
// Built on first use, so registration does not depend on the order in which globals are
// initialised.
ReflectedTypes& reflectedTypes() {
  static ReflectedTypes r;
  return r;
}
}  // namespace

// The most derived type is searched first, so a field that reuses a base field's name hides the
// base one. The result points into fields_, so adding fields to that type later can invalidate it.
const FieldInfo* TypeInfo::field(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const auto& f : t->fields_)
      if (f.name == name) return &f;
  return nullptr;
}

const MethodInfo* TypeInfo::method(std::string_view name) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const auto& m : t->methods_)
      if (m.name == name) return &m;
  return nullptr;
}

bool TypeInfo::isA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base_)
    if (t == &other) return true;
  return false;
}

std::vector<const FieldInfo*> TypeInfo::allFields() const {
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->base_) chain.push_back(t);
  std::vector<const FieldInfo*> out;
  // The chain was gathered from derived to base, so it is read backwards: for C on B on A the
  // fields come out as A, B, C.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (const auto& f : (*it)->fields_) out.push_back(&f);
  return out;
}

// Own methods come first and base ones after, so a name bound at two levels is listed twice, with
// the one method() would pick in front.
std::vector<const MethodInfo*> TypeInfo::allMethods() const {
  std::vector<const MethodInfo*> out;
  for (const TypeInfo* t = this; t; t = t->base_)
    for (const auto& m : t->methods_) out.push_back(&m);
  return out;
}

// Base fields first, as allFields lists them; walked in place because every
// instantiated component comes through here.
void TypeInfo::copyFields(const Component& src, Component& dst) const {
  if (base_) base_->copyFields(src, dst);
  for (const FieldInfo& f : fields_)
    if (f.copy) f.copy(src, dst);
}

// Instantiator::clone calls this only after the whole tree is copied, when the table already holds
// every pair it needs.
void TypeInfo::remapFields(Component& c, const RemapTable& t) const {
  if (base_) base_->remapFields(c, t);
  for (const FieldInfo& f : fields_)
    if (f.remap) f.remap(c, t);
}

TypeInfo* TypeRegistry::add(std::unique_ptr<TypeInfo> info) {
  ReflectedTypes& r = reflectedTypes();
  // Taken before info is moved from below. The vector stores owners, so its growth never moves a
  // TypeInfo.
  TypeInfo* raw = info.get();
  r.byType[raw->type()] = raw;
  // The first registration of a short name wins; a clash is a programming error.
  r.byName.emplace(raw->name(), raw);
  r.types.push_back(std::move(info));
  return raw;
}

TypeInfo* TypeRegistry::find(std::string_view name) {
  auto& m = reflectedTypes().byName;
  auto it = m.find(name);
  return it == m.end() ? nullptr : it->second;
}

TypeInfo* TypeRegistry::find(std::type_index type) {
  auto& m = reflectedTypes().byType;
  auto it = m.find(type);
  return it == m.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::all() {
  std::vector<const TypeInfo*> out;
  for (const auto& t : reflectedTypes().types) out.push_back(t.get());
  return out;
}

std::string TypeRegistry::shortName(const char* mangled) {
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string full = status == 0 && d ? d : mangled;
  // The demangler allocates its result with malloc, so free must release it, after the copy into
  // full; freeing null does nothing.
  std::free(d);
  // Data files name types without their namespace.
  const size_t colon = full.rfind("::");
  // "eng::Marble" becomes "Marble"; a name without "::" is returned whole.
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

namespace detail {
void checkArity(const std::string& method, size_t want, const Json& args, LoadContext& ctx) {
  if (!args.is_array()) ctx.fail("arguments of '" + method + "' must be a list");
  if (args.size() != want)
    ctx.fail("'" + method + "' takes " + std::to_string(want) + " argument(s), got " + std::to_string(args.size()));
}
}  // namespace detail

}  // namespace eng
