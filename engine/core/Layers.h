#pragma once
// Names of the 32 object layers; the scene data names the game's own.
#include <string>
#include <string_view>

namespace eng {

class Layers {
public:
  static constexpr int kCount = 32;
  // -1 for an unknown name.
  static int nameToLayer(std::string_view name);
  static const std::string& layerToName(int layer);
  static void setName(int layer, std::string name);
  static void resetNames();
};

}  // namespace eng
