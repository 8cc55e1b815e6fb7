/*
 * Turns a collider description and a scale into a Bullet shape, along with the volume and thinnest
 * extent that the body code uses for mass and sweeping. buildShape() picks a builder by kind; the
 * primitive builders take their dimensions from the ScaledShape helpers and clamp them to a
 * minimum, while the mesh builder checks its data first and can fail with a reason. The result
 * owns or shares what the shape reads, so it must outlive any Bullet object that uses the shape.
 */
#include "engine/physics/internal/ShapeFactory.h"

#include <algorithm>
#include <numbers>
#include <string>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/ScaledShape.h"
#include "engine/render/MeshData.h"

namespace eng::physics {
namespace {

// Bullet misbehaves on zero-sized shapes; a sliver this thin still collides.
constexpr float kMinDimension = 1e-4f;
constexpr float kBoxMargin = 0.04f;
constexpr float kPi = std::numbers::pi_v<float>;

std::unique_ptr<BuiltShape> box(Vec3 size, Vec3 scale) {
  // The clamp comes before everything else, so the shape, its margin and its volume agree on the
  // same non-zero size.
  const Vec3 half = glm::max(scaledBoxHalfExtents(size, scale), Vec3(kMinDimension));
  const float thinnest = std::min({half.x, half.y, half.z});
  auto shape = std::make_unique<btBoxShape>(toBt(half));
  // The margin sits inside the box; keep it well inside thin ones.
  shape->setMargin(std::min(kBoxMargin, thinnest * 0.2f));
  auto out = std::make_unique<BuiltShape>();
  out->volume = 8.0f * half.x * half.y * half.z;
  out->thinnest = thinnest;
  out->shape = std::move(shape);
  return out;
}

std::unique_ptr<BuiltShape> sphere(float radius, Vec3 scale) {
  const float r = std::max(scaledSphereRadius(radius, scale), kMinDimension);
  auto out = std::make_unique<BuiltShape>();
  out->shape = std::make_unique<btSphereShape>(r);
  out->volume = 4.0f / 3.0f * kPi * r * r * r;
  out->thinnest = r;
  return out;
}

std::unique_ptr<BuiltShape> capsule(const ColliderShape& d, Vec3 scale) {
  const CapsuleDims c = scaledCapsule(d.radius, d.height, d.direction, scale);
  const float r = std::max(c.radius, kMinDimension);
  // Bullet wants the distance between the cap centres, not the full height. Radius 0.5 and height
  // 2 at scale 1 give a half segment of 2 * 0.5 - 0.5 = 0.5, so length is 1. A height below the
  // diameter gives 0, which is a sphere.
  const float length = 2.0f * c.halfSegment;
  auto out = std::make_unique<BuiltShape>();
  switch (capsuleAxis(d.direction)) {
    case 0: out->shape = std::make_unique<btCapsuleShapeX>(r, length); break;
    case 2: out->shape = std::make_unique<btCapsuleShapeZ>(r, length); break;
    default: out->shape = std::make_unique<btCapsuleShape>(r, length); break;
  }
  // The straight part plus the two caps, which together make one full sphere.
  out->volume = kPi * r * r * length + 4.0f / 3.0f * kPi * r * r * r;
  out->thinnest = r;
  return out;
}

std::unique_ptr<BuiltShape> cylinder(const ColliderShape& d, Vec3 scale) {
  const CylinderDims c = scaledCylinder(d.radius, d.height, d.direction, scale);
  const float r = std::max(c.radius, kMinDimension);
  const float h = std::max(c.halfHeight, kMinDimension);
  auto out = std::make_unique<BuiltShape>();
  std::unique_ptr<btCylinderShape> shape;
  // Bullet's cylinders take half extents, so h goes on the axis of the cylinder and r on the other
  // two.
  switch (capsuleAxis(d.direction)) {
    case 0: shape = std::make_unique<btCylinderShapeX>(btVector3(h, r, r)); break;
    case 2: shape = std::make_unique<btCylinderShapeZ>(btVector3(r, r, h)); break;
    default: shape = std::make_unique<btCylinderShape>(btVector3(r, h, r)); break;
  }
  // As with boxes, keep the inner margin well inside slim cylinders.
  shape->setMargin(std::min(kBoxMargin, std::min(r, h) * 0.2f));
  out->shape = std::move(shape);
  out->volume = 2.0f * kPi * r * r * h;
  out->thinnest = std::min(r, h);
  return out;
}

std::unique_ptr<BuiltShape> mesh(const std::shared_ptr<const MeshData>& data, Vec3 scale, std::string& why) {
  if (!data) {
    why = "it has no mesh";
    return nullptr;
  }
  // Only positions and triangles matter here; normals and uvs are the renderer's concern.
  if (data->indices.size() < 3 || data->indices.size() % 3 != 0) {
    why = "its mesh is not a list of triangles";
    return nullptr;
  }
  // Bullet reads vertices by these indices without a check of its own. Passing this loop also
  // proves that there is at least one vertex, which front() below relies on.
  for (std::uint32_t i : data->indices)
    if (i >= data->positions.size()) {
      why = "its mesh indexes past its " + std::to_string(data->positions.size()) + " vertices";
      return nullptr;
    }
  auto out = std::make_unique<BuiltShape>();
  // Shares ownership of the mesh data, because the index and vertex arrays are read in place and
  // not copied.
  out->mesh = data;
  // Bullet's interface takes mutable pointers but only reads through them.
  out->meshArrays = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(data->indices.size() / 3),
      reinterpret_cast<int*>(const_cast<std::uint32_t*>(data->indices.data())),
      static_cast<int>(3 * sizeof(std::uint32_t)), static_cast<int>(data->positions.size()),
      const_cast<btScalar*>(&data->positions.front().x), static_cast<int>(sizeof(glm::vec3)));
  // The scale must be set before the shape is made, since the shape builds its bounding tree from
  // the scaled triangles.
  out->meshArrays->setScaling(toBt(scale));
  out->shape = std::make_unique<btBvhTriangleMeshShape>(out->meshArrays.get(), true, true);
  // Volume and thinnest stay 0 for a mesh. Dynamic bodies leave concave parts out and kinematic
  // ones are not swept, so neither value is needed.
  out->concave = true;
  return out;
}

}  // namespace

std::unique_ptr<BuiltShape> buildShape(const ColliderShape& desc, Vec3 scale, std::string& why) {
  switch (desc.kind) {
    case ShapeKind::Box: return box(desc.size, scale);
    case ShapeKind::Sphere: return sphere(desc.radius, scale);
    case ShapeKind::Capsule: return capsule(desc, scale);
    case ShapeKind::Cylinder: return cylinder(desc, scale);
    case ShapeKind::Mesh: return mesh(desc.mesh, scale, why);
  }
  // Reached only when kind holds a value outside the cases above.
  why = "its shape kind is unknown";
  return nullptr;
}

}  // namespace eng::physics
