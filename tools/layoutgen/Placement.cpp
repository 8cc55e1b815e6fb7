#include "tools/layoutgen/Placement.h"

#include <cmath>

namespace layoutgen {

Element onTube(const Piece& p, const std::string& name, float zOffset) {
  const float rad = glm::radians(p.angle);
  const float r = kTubeRadius - p.lift;
  Element e = at(name, {r * std::sin(rad), kTubeRadius - r * std::cos(rad), p.z + zOffset}, {0.0f, 0.0f, p.angle});
  if (p.scale != eng::Vec3(1.0f)) e.scale = p.scale;
  return e;
}

}  // namespace layoutgen
