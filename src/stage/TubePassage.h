#pragma once
// Whether a stretch of run course leaves the car a way through: where the
// deadly pieces stand around the tube's axis and along it, and the widest arc
// they leave free at each depth. The layout checker rejects a course whose
// hazards close every arc wide enough for the car at some depth.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace game::tube {

// The tube's axis runs along z through (0, kAxisY); the car's pivot sits on it.
inline constexpr float kAxisY = 6.0f;
// The car is 1.6 wide and rides with its body about 5.5 from the axis; its
// marble is what breaks, 0.5 in radius.
inline constexpr float kCarHalfWidth = 0.8f;
inline constexpr float kCarRideRadius = 5.5f;
inline constexpr float kMarbleRadius = 0.5f;

// A deadly template's collider as the template sits at no rotation and unit
// scale: half its width across the tube (x), and its extent along it (z).
struct HazardFootprint {
  float halfWidth = 0;
  float zMin = 0;
  float zMax = 0;
  // For a piece whose pivot rides the axis (a chaser rolls round it): how far
  // below the pivot, along the piece's own -y, its deadly body sits.
  float bodyBelowPivot = 0;
  // A piece that closes a fixed arc either side of its roll however far it
  // stands from the axis (an electric wall's half of the tube); 0: none.
  float halfArcDegrees = 0;
};

// Nothing for pieces that do not break the marble (blocks, gems, ramps).
std::optional<HazardFootprint> hazardFootprint(std::string_view templateName);

// Degrees around the axis, as the layout's "rz" of a piece on the wall:
// 0 at the bottom where the car starts, in [0, 360).
float angleAround(eng::Vec3 position);

// The arc the car needs free to pass, in degrees.
float carArcDegrees();

// One hazard of a course: the arc it closes and the depths it spans.
struct HazardSpan {
  float centre = 0;     // degrees around the axis
  float halfArc = 0;    // degrees either side; 180 closes the whole ring
  float zMin = 0;
  float zMax = 0;
  int element = 0;      // caller's tag for the piece (an element index)
};

// Where the deadly body of a piece placed at `position` and `euler` stands.
eng::Vec3 bodyPosition(const HazardFootprint& footprint, eng::Vec3 position, eng::Vec3 euler);

// The span of a piece `footprint` whose body stands at `position`, with local `scale`.
HazardSpan spanOf(const HazardFootprint& footprint, eng::Vec3 position, eng::Vec3 scale, int element);

struct Arc {
  float centre = 0;
  float halfArc = 0;
};

// The widest free arc, in degrees, that `arcs` leave around the ring (360 when none).
float widestGap(const std::vector<Arc>& arcs);

struct Blockage {
  float z = 0;           // the depth where the ring closes
  float widestGap = 0;   // degrees left free there
  std::vector<int> elements;  // the spans that close it, in the order given
};

// The first depth at which the spans, each widened by the marble's radius
// along the tube, leave no arc of `neededArc` degrees; nothing when the car
// always finds a way through.
std::optional<Blockage> firstBlockage(const std::vector<HazardSpan>& spans, float neededArc);

}  // namespace game::tube
