/*
 * Builds a run-time description of a component type the first time TypeRegistry::get<T>() is
 * called. build makes the TypeInfo, registers it and lets T::reflect fill it through a
 * TypeBuilder, which turns member pointers into closures over a plain Component&. Values cross
 * those closures as Json by way of Codec, so callers need no knowledge of the concrete type. The
 * scene uses the same description to create, copy and order components.
 */
#pragma once
// Every component type registers its fields and bound methods by name, so
// data files, interface bindings, animation events and the script driver can
// reach them. A type describes itself in a static `reflect(TypeBuilder<T>&)`.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <vector>

#include "engine/core/Codec.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace eng {

// The closures static_cast the component to the type that registered the field, without a check.
// Pass only a component of that type or of one derived from it.
struct FieldInfo {
  std::string name;
  std::function<Json(const Component&)> get;
  std::function<void(Component&, const Json&, LoadContext&)> set;
  std::function<void(const Component&, Component&)> copy;     // empty for properties
  std::function<void(Component&, const RemapTable&)> remap;   // empty without references
};

// As with FieldInfo, invoke casts without a check, so the component must be of the registering
// type or derived from it.
struct MethodInfo {
  std::string name;
  size_t arity = 0;
  bool isRoutine = false;
  // `args` is a JSON array; bad arguments raise DataError.
  std::function<Json(Component&, const Json& args)> invoke;
};

class TypeInfo {
public:
  TypeInfo(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}

  const std::string& name() const { return name_; }
  std::type_index type() const { return type_; }
  const TypeInfo* base() const { return base_; }
  int executionOrder() const { return order_; }
  // A bit set telling which callbacks the type has; Scene tests it to decide which update lists a
  // component joins.
  uint32_t callbackMask() const { return callbacks_; }
  bool canCreate() const { return static_cast<bool>(create_); }
  // Check canCreate() first: an empty std::function throws when called.
  std::unique_ptr<Component> create() const { return create_(); }
  // Null when the type registered no singleton function, and also whenever that function itself
  // returns null.
  Component* singleton() const { return singleton_ ? singleton_() : nullptr; }

  const FieldInfo* field(std::string_view name) const;
  const MethodInfo* method(std::string_view name) const;
  bool isA(const TypeInfo& other) const;
  // Base fields first.
  std::vector<const FieldInfo*> allFields() const;
  std::vector<const MethodInfo*> allMethods() const;
  void copyFields(const Component& src, Component& dst) const;
  void remapFields(Component& c, const RemapTable& t) const;

private:
  template <class T> friend class TypeBuilder;
  friend class TypeRegistry;
  std::string name_;
  std::type_index type_;
  // Set by TypeBuilder::inherits; null ends each walk up the chain.
  const TypeInfo* base_ = nullptr;
  int order_ = 0;
  uint32_t callbacks_ = 0;
  std::function<std::unique_ptr<Component>()> create_;
  std::function<Component*()> singleton_;
  std::vector<FieldInfo> fields_;
  std::vector<MethodInfo> methods_;
};

template <class T> class TypeBuilder;

class TypeRegistry {
public:
  template <class T> static const TypeInfo& get() {
    // A function-local static, so build runs once for each T however often get is called.
    static TypeInfo* info = build<T>();
    return *info;
  }
  static TypeInfo* find(std::string_view name);
  static TypeInfo* find(std::type_index type);
  static std::vector<const TypeInfo*> all();

private:
  template <class T> static TypeInfo* build();
  static TypeInfo* add(std::unique_ptr<TypeInfo> info);
  static std::string shortName(const char* mangled);
};

// A type without a matching reflect is still registered, just with no fields or methods. A base's
// reflect(TypeBuilder<Base>&) does not match a derived T, because the two builder types are
// unrelated.
template <class T> concept Reflectable = requires(TypeBuilder<T>& b) { T::reflect(b); };

namespace detail {

template <class T> struct IsRoutine : std::is_same<T, Routine> {};

// The fold over the comma operator decodes arguments from left to right, each inside a scope
// carrying its index for error messages. Types are decayed, so a const std::string& parameter gets
// a real string in the tuple to refer to. An element with no matching argument keeps its default
// value.
template <class... A, size_t... I>
std::tuple<std::decay_t<A>...> decodeArgs(const Json& args, LoadContext& ctx, std::index_sequence<I...>) {
  std::tuple<std::decay_t<A>...> out;
  (([&] {
     LoadContext::Scope s(ctx, I);
     if (I < args.size()) Codec<std::decay_t<A>>::fromJson(std::get<I>(out), args[I], ctx);
   }()),
   ...);
  return out;
}

void checkArity(const std::string& method, size_t want, const Json& args, LoadContext& ctx);

}  // namespace detail

template <class T> class TypeBuilder {
public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  // Asking the registry for B registers it if that has not happened yet, so bases need no separate
  // registration. Without this call the base's fields and methods are not reachable through T.
  template <class B> TypeBuilder& inherits() {
    static_assert(std::is_base_of_v<B, T>);
    info_.base_ = &TypeRegistry::get<B>();
    return *this;
  }
  // Lower runs earlier in Awake/OnEnable/Start of a scene load and in Update.
  TypeBuilder& order(int executionOrder) {
    info_.order_ = executionOrder;
    return *this;
  }
  template <class F> TypeBuilder& singleton(F fn) {
    // The wrapper lets fn return a T*, which converts to Component* here.
    info_.singleton_ = [fn]() -> Component* { return fn(); };
    return *this;
  }

  template <class M> TypeBuilder& field(std::string name, M T::*member) {
    FieldInfo f;
    f.name = std::move(name);
    f.get = [member](const Component& c) { return Codec<M>::toJson(static_cast<const T&>(c).*member); };
    f.set = [member](Component& c, const Json& j, LoadContext& ctx) {
      Codec<M>::fromJson(static_cast<T&>(c).*member, j, ctx);
    };
    // Plain assignment, so a copied reference still points at the source's target until remap
    // runs.
    f.copy = [member](const Component& src, Component& dst) {
      static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
    };
    // Left empty for value types that hold no references, which lets remapFields skip them.
    if constexpr (HasRemap<M>)
      f.remap = [member](Component& c, const RemapTable& t) { Codec<M>::remap(static_cast<T&>(c).*member, t); };
    info_.fields_.push_back(std::move(f));
    return *this;
  }

  // A value reached through a getter and a setter (no copy on instantiate).
  template <class G, class S> TypeBuilder& property(std::string name, G getter, S setter) {
    using V = std::decay_t<std::invoke_result_t<G, const T&>>;
    FieldInfo f;
    f.name = std::move(name);
    f.get = [getter](const Component& c) { return Codec<V>::toJson(std::invoke(getter, static_cast<const T&>(c))); };
    f.set = [setter](Component& c, const Json& j, LoadContext& ctx) {
      // Decoding goes into a temporary, so if fromJson throws, the setter is not called and the
      // component keeps its old value.
      V v{};
      Codec<V>::fromJson(v, j, ctx);
      std::invoke(setter, static_cast<T&>(c), v);
    };
    info_.fields_.push_back(std::move(f));
    return *this;
  }

  template <class R, class... A> TypeBuilder& method(std::string name, R (T::*fn)(A...)) {
    return bind<R, A...>(std::move(name), [fn](T& self, A... a) -> R { return (self.*fn)(a...); });
  }
  // A pointer to a const member function is a different type, so const methods need their own
  // overload.
  template <class R, class... A> TypeBuilder& method(std::string name, R (T::*fn)(A...) const) {
    return bind<R, A...>(std::move(name), [fn](T& self, A... a) -> R { return (self.*fn)(a...); });
  }

private:
  // Wraps the call so that any signature fits the one invoke shape: check the count, decode, call,
  // encode. The closure keeps its own copies of name and call, because it outlives the builder.
  template <class R, class... A, class F> TypeBuilder& bind(std::string name, F call) {
    MethodInfo m;
    m.name = name;
    m.arity = sizeof...(A);
    m.isRoutine = detail::IsRoutine<R>::value;
    m.invoke = [call, name](Component& c, const Json& args) -> Json {
      LoadContext ctx = LoadContext::runtime();
      ctx.file = name;
      detail::checkArity(name, sizeof...(A), args, ctx);
      auto tuple = detail::decodeArgs<A...>(args, ctx, std::index_sequence_for<A...>{});
      T& self = static_cast<T&>(c);
      // Arguments are passed as references into the tuple, which dies when invoke returns. A bound
      // routine can outlive that, so it should take its parameters by value.
      auto run = [&] { return std::apply([&](auto&... a) { return call(self, a...); }, tuple); };
      if constexpr (std::is_same_v<R, Routine>) {
        // The routine is started, not waited for, so the caller gets JSON null straight away.
        self.startRoutine(name, run());
        return nullptr;
      } else if constexpr (std::is_void_v<R>) {
        run();
        return nullptr;
      } else {
        return Codec<std::decay_t<R>>::toJson(run());
      }
    };
    info_.methods_.push_back(std::move(m));
    return *this;
  }

  TypeInfo& info_;
};

template <class T> TypeInfo* TypeRegistry::build() {
  auto info = std::make_unique<TypeInfo>(shortName(typeid(T).name()), std::type_index(typeid(T)));
  // Abstract types and those without a default constructor leave create_ empty; canCreate() then
  // reports false and the scene's cloning skips them with an error.
  if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
    info->create_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  info->callbacks_ = detail::callbackMask<T>();
  // Registration comes before reflect, so both find functions already see the type while its
  // fields are still being added.
  TypeInfo* raw = add(std::move(info));
  if constexpr (Reflectable<T>) {
    TypeBuilder<T> b(*raw);
    T::reflect(b);
  }
  return raw;
}

}  // namespace eng
