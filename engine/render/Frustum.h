#pragma once
// What a camera can see, for leaving out meshes and particles before they are sent
// to GL: the six planes of a clip matrix and bounding spheres to test against them.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/MeshData.h"

namespace eng {

struct BoundingSphere {
  glm::vec3 centre{0.0f};
  float radius = 0.0f;
};

// The sphere round a mesh's bounds: their centre and half their diagonal.
BoundingSphere boundingSphere(const MeshBounds& bounds);
// `local` carried by `model`; the radius grows with the largest axis scale, so a
// squashed or stretched mesh stays inside it.
BoundingSphere transformed(const BoundingSphere& local, const glm::mat4& model);

class Frustum {
public:
  // The planes of a GL clip matrix (view-projection: world straight to clip space).
  explicit Frustum(const glm::mat4& clipFromWorld);
  // False only when the sphere lies wholly beyond one plane; one that straddles an
  // edge is drawn (GL clips it).
  bool mayShow(const BoundingSphere& sphere) const;

private:
  std::array<glm::vec4, 6> planes_{};  // inward normal and offset, normalised
};

}  // namespace eng
