/*
 * Parses layout element names into numbers. A name with a dash can only be a stage and one without
 * only a base, so no name passes both parsers.
 */
#include "src/stage/StageId.h"

#include "engine/core/Numbers.h"

namespace game {
namespace {

// Plain decimal digits only: the ids are written by tools, never with signs or blanks.
std::optional<long long> digits(std::string_view s) {
  // Twelve digits fit easily in a long long, so the parse cannot overflow.
  if (s.empty() || s.size() > 12) return std::nullopt;
  for (char c : s)
    if (c < '0' || c > '9') return std::nullopt;
  return eng::parseInt64(s);
}

}  // namespace

std::optional<StageId> StageId::fromElementName(std::string_view name) {
  if (name.size() < 4 || name[0] != 's') return std::nullopt;
  const size_t dash = name.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  const auto zone = digits(name.substr(1, dash - 1));
  const auto number = digits(name.substr(dash + 1));
  // The range check comes before the narrowing to int. "s-12" fails on its empty zone, "s1-2-3" on
  // the second dash.
  if (!zone || !number || *zone > 1000000 || *number > 1000000) return std::nullopt;
  return StageId{static_cast<int>(*zone), static_cast<int>(*number)};
}

std::optional<long long> baseNumberFromElementName(std::string_view name) {
  if (name.size() < 2 || name[0] != 's') return std::nullopt;
  return digits(name.substr(1));
}

}  // namespace game
