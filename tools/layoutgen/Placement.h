#pragma once
// Small builders for layout elements shared by both profiles.
#include <string>
#include <vector>

#include "tools/layoutgen/LayoutWriter.h"
#include "tools/layoutgen/Segment.h"

namespace layoutgen {

inline Element at(std::string name, eng::Vec3 position, eng::Vec3 euler = eng::Vec3(0.0f)) {
  Element e;
  e.name = std::move(name);
  e.position = position;
  e.euler = euler;
  return e;
}

inline Element scaled(Element e, eng::Vec3 scale) {
  e.scale = scale;
  return e;
}

inline Element child(Element e, std::string parent) {
  e.parentName = std::move(parent);
  return e;
}

// The controller's element: kept far outside every course window so slices never rebuild it.
inline Element controller(int mbNum, int mode, int clrNum, float z = -1000.0f) {
  Element e = at("Gcont", {0.0f, 0.0f, z});
  e.extra = {{"mbNum", std::to_string(mbNum)}, {"mode", std::to_string(mode)}, {"clrNum", std::to_string(clrNum)}};
  return e;
}

inline Element perspectiveCamera(eng::Vec3 position, eng::Vec3 euler, float fov) {
  Element e = at("MainCamera", position, euler);
  e.extra = {{"ortho", "False"}, {"foview", std::to_string(static_cast<int>(fov))}};
  return e;
}

// A boss arena's own virtual camera, placed at `position` looking along
// `euler`: the omega fortress's one also takes up every new marble.
Element bossArenaCamera(const std::string& boss, eng::Vec3 position, eng::Vec3 euler);

// The magma boss's stalactite set: the marker on the boss's way, the
// stalactite hanging 6 units over it and the floor switch that drops it,
// grouped so the switch finds its target among its siblings.
void stalactiteSet(std::vector<Element>& out, eng::Vec3 marker, eng::Vec3 button, float yaw);

// Stage "s0-1": the car carries the marble down a bare tube to the end
// marker, which lands it on the warp's stage.
std::vector<Element> warpRide();

// A piece on the tube's inner wall: its up axis points at the tube's axis.
Element onTube(const Piece& p, const std::string& name, float zOffset);

}  // namespace layoutgen
