#pragma once
// Data files name enum values ("Filled", "MiddleCenter") or give their numbers;
// each interface enum lists its names once and reads both forms through here.
#include <span>
#include <string>

#include "engine/core/Codec.h"

namespace eng::detail {

template <class E> struct EnumName {
  E value;
  const char* name;
};

template <class E> Json enumToJson(E v, std::span<const EnumName<E>> names) {
  for (const auto& n : names)
    if (n.value == v) return n.name;
  return static_cast<int>(v);
}

template <class E> void enumFromJson(E& v, const Json& j, LoadContext& ctx, std::span<const EnumName<E>> names) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    for (const auto& n : names)
      if (s == n.name) {
        v = n.value;
        return;
      }
    std::string known;
    for (const auto& n : names) known += (known.empty() ? "" : ", ") + std::string(n.name);
    ctx.fail("unknown value '" + s + "' (expected one of " + known + ")");
  }
  int x = 0;
  Codec<int>::fromJson(x, j, ctx);
  for (const auto& n : names)
    if (static_cast<int>(n.value) == x) {
      v = n.value;
      return;
    }
  ctx.fail("value " + std::to_string(x) + " is out of range");
}

}  // namespace eng::detail
