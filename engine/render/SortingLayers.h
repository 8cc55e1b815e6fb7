#pragma once
// Named sorting layers for transparent renderers: a later layer draws over an
// earlier one whatever the distance. Scene data lists them in order
// ("sortingLayers": ["Default", "Ui"]); "Default" is always first.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayers {
public:
  static void setNames(std::vector<std::string> names);
  static const std::vector<std::string>& names();
  // Position of the layer; an unknown name is logged once and sorts as "Default".
  static int index(std::string_view name);
  // The renderer's draw order key: layer first, then its order inside the layer.
  static int sortKey(std::string_view layer, int orderInLayer);
  static void reset();
};

}  // namespace eng
