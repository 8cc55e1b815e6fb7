#pragma once
// The enabled components of one render type on active objects, in the order they
// were enabled. Components join in onEnable and leave in onDisable and in their
// destructor (a scene torn down at exit runs no callbacks).
#include <algorithm>
#include <vector>

namespace eng::detail {

template <class T> class EnabledComponents {
public:
  static const std::vector<T*>& all() { return list(); }
  static void add(T& c) {
    if (std::find(list().begin(), list().end(), &c) == list().end()) list().push_back(&c);
  }
  static void remove(T& c) { std::erase(list(), &c); }

private:
  static std::vector<T*>& list() {
    static std::vector<T*> l;
    return l;
  }
};

}  // namespace eng::detail
