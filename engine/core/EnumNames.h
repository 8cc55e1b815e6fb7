#pragma once
// Enums that data files spell by name ("SolidColor", "Filled"); numbers are
// taken too for enums with a fixed numbering.
#include <span>
#include <string>

#include "engine/core/Codec.h"

namespace eng::detail {

template <class E> struct EnumName {
  E value;
  const char* name;
};

template <class E> Json enumToJson(E value, std::span<const EnumName<E>> names) {
  for (const auto& n : names)
    if (n.value == value) return n.name;
  return static_cast<int>(value);
}

template <class E>
void enumFromJson(E& value, const Json& j, LoadContext& ctx, std::span<const EnumName<E>> names, bool numbers = true) {
  if (j.is_string()) {
    for (const auto& n : names)
      if (j.get<std::string>() == n.name) {
        value = n.value;
        return;
      }
  } else if (numbers && j.is_number_integer()) {
    for (const auto& n : names)
      if (j.get<long long>() == static_cast<long long>(n.value)) {
        value = n.value;
        return;
      }
  }
  std::string known;
  for (const auto& n : names) known += (known.empty() ? "" : ", ") + std::string(n.name);
  ctx.fail("expected one of " + known + ", got " + j.dump());
}

}  // namespace eng::detail
