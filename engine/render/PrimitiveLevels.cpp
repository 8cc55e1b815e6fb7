#include "engine/render/PrimitiveLevels.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/render/Frustum.h"
#include "engine/render/Primitives.h"

namespace eng::primitives {
namespace {

// Silhouettes of the small shapes this is for (pins, gems, far marbles) showed no
// visible change side by side at 540x960 with a pixel; the stretch between two
// rings strays up to twice as far inside the outline, where shading hides it.
constexpr float kTolerancePixels = 1.0f;

struct Tessellation {
  MeshData mesh;
  float stepRadians;  // the widest turn between neighbouring rings or segments
};

// Levels from tessellations given finest first, all of one curve radius.
MeshLevels levelsOf(std::vector<Tessellation> steps, float curveRadius) {
  MeshLevels out;
  const float bound = boundingSphere(meshBounds(steps.front().mesh)).radius;
  for (Tessellation& t : steps) {
    const float limit = out.levels.empty() ? std::numeric_limits<float>::infinity()
                                           : chordLimitPixels(t.stepRadians, curveRadius / bound, kTolerancePixels);
    out.levels.push_back({std::make_shared<const MeshData>(std::move(t.mesh)), limit});
  }
  return out;
}

float around(int segments) { return glm::two_pi<float>() / static_cast<float>(segments); }

}  // namespace

MeshLevels sphereLevels() {
  std::vector<Tessellation> steps;
  for (auto [segments, rings] : {std::pair{24, 16}, {16, 8}, {10, 5}, {6, 3}})
    steps.push_back(
        {sphere(0.5f, segments, rings), std::max(around(segments), glm::pi<float>() / static_cast<float>(rings))});
  return levelsOf(std::move(steps), 0.5f);
}

MeshLevels cylinderLevels() {
  std::vector<Tessellation> steps;
  for (int n : {24, 16, 10, 6}) steps.push_back({cylinder(2.0f, 0.5f, n), around(n)});
  return levelsOf(std::move(steps), 0.5f);
}

MeshLevels capsuleLevels() {
  std::vector<Tessellation> steps;
  for (auto [segments, rings] : {std::pair{24, 8}, {16, 4}, {10, 3}, {6, 2}})
    steps.push_back({capsule(2.0f, 0.5f, segments, rings),
                     std::max(around(segments), glm::half_pi<float>() / static_cast<float>(rings))});
  return levelsOf(std::move(steps), 0.5f);
}

MeshLevels roundedBlockLevels() {
  std::vector<Tessellation> steps;
  for (int s : {3, 2, 1})
    steps.push_back({roundedBlock(glm::vec3(1.0f), 0.1f, s), glm::half_pi<float>() / static_cast<float>(s)});
  return levelsOf(std::move(steps), 0.1f);
}

}  // namespace eng::primitives
