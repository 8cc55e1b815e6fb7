#pragma once
// A ribbon left behind by its object: a point is dropped whenever the object has
// moved minVertexDistance, and points older than `time` seconds of game time fade
// off the tail. Width and colour run from the start values at the object to the
// end values at the tail. Enabling starts a fresh trail, so a re-activated object
// does not draw a streak from where it was.
#include <deque>

#include "engine/core/Color.h"
#include "engine/core/Reflection.h"
#include "engine/render/Material.h"
#include "engine/render/RenderFrame.h"

namespace eng {

class TrailRenderer final : public Component {
public:
  float time = 5.0f;
  float startWidth = 1.0f;
  float endWidth = 0.0f;
  Color startColor{1, 1, 1, 1};
  Color endColor{1, 1, 1, 0};
  float minVertexDistance = 0.1f;
  bool emitting = true;
  Ref<Material> material;

  void clear();
  // Dropped points, oldest first, without the live head at the object.
  int pointCount() const { return static_cast<int>(points_.size()); }
  LineItem toLineItem() const;

  void onEnable() override;
  void onDisable() override;
  void update() override;
  ~TrailRenderer() override;

  static void reflect(TypeBuilder<TrailRenderer>& b);

private:
  struct Point {
    Vec3 position;
    double born;
  };
  std::deque<Point> points_;
};

}  // namespace eng
