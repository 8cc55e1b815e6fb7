/*
 * Turns course measures, an angle around the tube and a distance along it, into element positions,
 * and builds fixed groups of elements that the plans put into a stage.
 */
#include "tools/layoutgen/Placement.h"

#include <cmath>

namespace layoutgen {

Element onTube(const Piece& p, const std::string& name, float zOffset) {
  const float rad = glm::radians(p.angle);
  // Lift shortens the radius, so angle 90 with lift 0.8 gives x 5.2 and y 6, and a lift equal to
  // kTubeRadius lands on the axis.
  const float r = kTubeRadius - p.lift;
  Element e = at(name, {r * std::sin(rad), kTubeRadius - r * std::cos(rad), p.z + zOffset}, {0.0f, 0.0f, p.angle});
  if (p.scale != eng::Vec3(1.0f)) e.scale = p.scale;
  return e;
}

std::vector<Element> warpRide() {
  return {controller(999, -1, 1),
          at("Canvas_warpScene", {0.0f, 0.0f, 0.0f}),
          at("rr_Car", {0.0f, kTubeRadius, 0.0f}),
          at("rr_Cylinder", {0.0f, 0.0f, 0.0f}),
          at("VFX_kel_speedLine", {0.0f, kTubeRadius, 10.0f}),
          at("rr_endCheck", {0.0f, kTubeRadius, 480.0f})};
}

Element bossArenaCamera(const std::string& boss, eng::Vec3 position, eng::Vec3 euler) {
  return at(boss == "omega_fortress" ? "vcam_omgBoss" : "vcam_arena", position, euler);
}

// Marker and button are given in one space: a marker at (0, 0, 2) puts the stalactite at (0, 6,
// 2), not at an offset from the group.
void stalactiteSet(std::vector<Element>& out, eng::Vec3 marker, eng::Vec3 button, float yaw) {
  static const std::string kGroup = "set_stalactite";
  Element group = at(kGroup, marker);
  group.extra = {{"childNum", ""}};
  out.push_back(group);
  out.push_back(child(at("buildUp_Magma_Rock_Button_A", button, {0.0f, yaw, 0.0f}), kGroup));
  out.push_back(child(at("buildUp_Magma_stalactite_roop", marker + eng::Vec3(0.0f, 6.0f, 0.0f), {180.0f, yaw, 0.0f}), kGroup));
  out.push_back(child(at("buildUp_Magma_stalactite_Tg", marker, {0.0f, yaw, 0.0f}), kGroup));
}

}  // namespace layoutgen
