#pragma once
// A polyline through `positions` (world space, or the object's space when
// useWorldSpace is off), drawn as a ribbon facing the camera. Width and colour
// run from the start values at the first point to the end values at the last,
// times the material's colour.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace eng {

class LineRenderer final : public Component {
public:
  std::vector<Vec3> positions;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 1};
  Ref<Material> material;
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New points start at the origin.
  void setPositionCount(int n);
  // Out-of-range indices are logged and ignored.
  void setPosition(int index, Vec3 p);
  Vec3 getPosition(int index) const;

  // What the renderer draws; null-free and empty below two points.
  LineItem toLineItem() const;

  void onEnable() override;
  void onDisable() override;
  ~LineRenderer() override;

  static void reflect(TypeBuilder<LineRenderer>& b);
};

}  // namespace eng
