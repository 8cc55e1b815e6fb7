#pragma once
// Builds the Bullet shape for a collider description at a given scale.
#include <memory>
#include <string>

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/ColliderShape.h"

namespace eng::physics {

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;
  // A triangle mesh reads the MeshData's arrays in place, so both stay alive with it.
  std::unique_ptr<btTriangleIndexVertexArray> meshArrays;
  std::shared_ptr<const MeshData> mesh;
  bool concave = false;
  float volume = 0;       // for sharing a body's mass between its colliders
  float thinnest = 0;     // smallest half extent, for the body's sweep against tunnelling
};

// Null with `why` set when the description cannot collide (an empty or broken mesh).
std::unique_ptr<BuiltShape> buildShape(const ColliderShape& desc, Vec3 scale, std::string& why);

}  // namespace eng::physics
