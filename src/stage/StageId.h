#pragma once
// Names of the layout's top-level elements: stages "s{zone}-{number}" and
// bases "s{mode×1000+10000}".
#include <optional>
#include <string>
#include <string_view>

namespace game {

struct StageId {
  int zone = 0;
  int number = 0;

  std::string text() const { return std::to_string(zone) + "-" + std::to_string(number); }
  std::string elementName() const { return "s" + text(); }
  // "s3-12" -> {3, 12}; nullopt for anything else (bases included).
  static std::optional<StageId> fromElementName(std::string_view name);
  auto operator<=>(const StageId&) const = default;
};

// "s11000" -> 11000; nullopt for stage names and anything else.
std::optional<long long> baseNumberFromElementName(std::string_view name);

}  // namespace game
