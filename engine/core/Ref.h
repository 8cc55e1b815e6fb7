#pragma once
// Weak handle to an Object. Reads as empty once the target has been deleted,
// so `if (marble)` is the test for "still exists".
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T> class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : ptr_(p), id_(p ? static_cast<const Object*>(p)->id() : ObjectId{}) {}
  Ref(T& p) : Ref(&p) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get()) {}

  T* get() const { return ptr_ && Object::alive(id_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // Converts to a raw pointer (null when gone): `if (ref)`, `ref == other` and
  // passing a handle to a function taking T* all read through get().
  operator T*() const { return get(); }
  void reset() { *this = Ref(); }

  template <class U> Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
  T* ptr_ = nullptr;
  ObjectId id_{};
};

}  // namespace eng
