/*
 * Keeps one process-wide table of layer names, filled with defaults on first use and then changed
 * in place by setName and resetNames.
 */
#include "engine/core/Layers.h"

#include <array>

namespace eng {
namespace {
std::array<std::string, Layers::kCount>& names() {
  static std::array<std::string, Layers::kCount> n = [] {
    std::array<std::string, Layers::kCount> a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
  }();
  return n;
}
}  // namespace

int Layers::nameToLayer(std::string_view name) {
  // Unnamed slots, such as 3 by default, hold empty strings, so an empty query would otherwise
  // match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names()[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::layerToName(int layer) {
  // Static because the function returns a reference, which must outlive the call for out-of-range
  // layers too.
  static const std::string none;
  return layer >= 0 && layer < kCount ? names()[static_cast<size_t>(layer)] : none;
}

void Layers::setName(int layer, std::string name) {
  if (layer >= 0 && layer < kCount) names()[static_cast<size_t>(layer)] = std::move(name);
}

void Layers::resetNames() {
  for (int i = 0; i < kCount; ++i) names()[static_cast<size_t>(i)].clear();
  names()[0] = "Default";
  names()[1] = "TransparentFX";
  names()[2] = "Ignore Raycast";
  names()[4] = "Water";
  names()[5] = "UI";
}

}  // namespace eng
