#pragma once
// Plain description of a collider's geometry in its object's local space,
// before the object's scale. The world builds its collision shape from this
// and rebuilds it whenever the description or the scale changes.
#include <memory>

#include "engine/core/Math.h"

namespace eng {

struct MeshData;

enum class ShapeKind { Box, Sphere, Capsule, Cylinder, Mesh };

struct ColliderShape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 center{0, 0, 0};
  Vec3 size{1, 1, 1};   // box: full edge lengths
  float radius = 0.5f;  // sphere, capsule, cylinder
  float height = 2.0f;  // capsule, cylinder: end to end (a capsule's caps included)
  int direction = 1;    // capsule and cylinder axis: 0 = x, 1 = y, 2 = z
  std::shared_ptr<const MeshData> mesh;  // mesh: treated as immutable once handed over

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace eng
