/*
 * Holds one list of names for the whole process; a name's position in it is its layer's rank, with
 * "Default" at 0.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {
namespace {

// Orders inside one layer are kept within +-kSpan so layers never interleave.
constexpr int kSpan = 1 << 15;

std::vector<std::string>& storage() {
  static std::vector<std::string> names{"Default"};
  return names;
}

}  // namespace

void SortingLayers::setNames(std::vector<std::string> names) {
  // Every "Default" is removed before one goes in front, so a list that names it elsewhere cannot
  // move it.
  std::erase(names, "Default");
  names.insert(names.begin(), "Default");
  storage() = std::move(names);
}

const std::vector<std::string>& SortingLayers::names() { return storage(); }

int SortingLayers::index(std::string_view name) {
  const auto& n = storage();
  if (name.empty()) return 0;
  if (auto it = std::find(n.begin(), n.end(), name); it != n.end()) return static_cast<int>(it - n.begin());
  log::warnOnce("sorting-layer:" + std::string(name), fmt::format("unknown sorting layer '{}'; drawn as Default", name));
  return 0;
}

int SortingLayers::sortKey(std::string_view layer, int orderInLayer) {
  // Layer 1 with order -5 gives 65531. Layer 0 ends at 32767 and layer 1 starts at 32769.
  return index(layer) * 2 * kSpan + std::clamp(orderInLayer, -kSpan + 1, kSpan - 1);
}

void SortingLayers::reset() { storage() = {"Default"}; }

}  // namespace eng
