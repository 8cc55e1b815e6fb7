#include "src/stage/TubePassage.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace game::tube {
namespace {

// Taken from the templates' deadly colliders (radius × largest scale for
// spheres and capsules). Spinners count the circle their bar sweeps; a snake
// its head and the five pieces that trail 3 apart behind it; a follower snake
// its head and the tails placed 3, 6 and 12 behind.
struct NamedFootprint {
  std::string_view name;
  HazardFootprint footprint;
};
constexpr NamedFootprint kFootprints[] = {
    {"rr_spike", {0.455f, -0.455f, 0.455f}},
    {"rr_pillar", {0.5f, -0.5f, 0.5f}},
    {"rr_roller", {1.8f, -1.0f, 1.0f}},
    {"rr_spinner", {1.8f, -0.3f, 0.3f}},
    {"rr_breaker", {1.25f, -1.25f, 1.25f}},
    {"rr_carChaserBox", {0.75f, -0.75f, 0.75f, 5.25f}},
    {"rr_waveRow", {3.1f, -0.5f, 1.5f}},
    {"rr_randomRow", {3.1f, -0.5f, 0.5f}},
    {"rr_snake", {0.8f, -0.8f, 15.65f}},
    {"rr_snakeFollow", {0.75f, -0.75f, 12.45f}},
    {"rr_elecWall", {6.0f, -0.2f, 0.2f}},
    // The trigger raises its wall 36 further on, across the half of the tube on its side.
    {"rr_elecWallLoader", {0.0f, 35.8f, 36.2f, 3.0f, 90.0f}},
};

float wrap360(float degrees) {
  const float d = std::fmod(degrees, 360.0f);
  return d < 0 ? d + 360.0f : d;
}

}  // namespace

std::optional<HazardFootprint> hazardFootprint(std::string_view templateName) {
  for (const NamedFootprint& f : kFootprints)
    if (f.name == templateName) return f.footprint;
  return std::nullopt;
}

float angleAround(eng::Vec3 position) {
  return wrap360(glm::degrees(std::atan2(position.x, kAxisY - position.y)));
}

eng::Vec3 bodyPosition(const HazardFootprint& footprint, eng::Vec3 position, eng::Vec3 euler) {
  return position + eng::quatFromEuler(euler) * eng::Vec3(0.0f, -footprint.bodyBelowPivot, 0.0f);
}

float carArcDegrees() { return 2.0f * glm::degrees(std::atan2(kCarHalfWidth, kCarRideRadius)); }

HazardSpan spanOf(const HazardFootprint& footprint, eng::Vec3 position, eng::Vec3 scale, int element) {
  const float halfWidth = footprint.halfWidth * std::fabs(scale.x);
  const float fromAxis = std::hypot(position.x, kAxisY - position.y);
  // A piece as wide as its distance from the axis reaches across it.
  const float halfArc = footprint.halfArcDegrees > 0 ? footprint.halfArcDegrees
                        : halfWidth >= fromAxis      ? 180.0f
                                                     : glm::degrees(std::atan2(halfWidth, fromAxis));
  const float depth = std::fabs(scale.z);
  return {angleAround(position), halfArc, position.z + footprint.zMin * depth, position.z + footprint.zMax * depth,
          element};
}

float widestGap(const std::vector<Arc>& arcs) {
  std::vector<std::pair<float, float>> closed;
  for (const Arc& a : arcs) {
    if (a.halfArc >= 180.0f) return 0.0f;
    if (a.halfArc <= 0.0f) continue;
    const float from = wrap360(a.centre - a.halfArc);
    const float to = from + 2.0f * a.halfArc;
    // An arc over 0° is two arcs, so the ring reads as one line from 0 to 360.
    if (to > 360.0f) {
      closed.emplace_back(from, 360.0f);
      closed.emplace_back(0.0f, to - 360.0f);
    } else {
      closed.emplace_back(from, to);
    }
  }
  if (closed.empty()) return 360.0f;
  std::sort(closed.begin(), closed.end());
  float widest = 0.0f;
  float reach = closed.front().second;
  for (size_t i = 1; i < closed.size(); ++i) {
    widest = std::max(widest, closed[i].first - reach);
    reach = std::max(reach, closed[i].second);
  }
  // The gap from the last closed arc round past 0° to the first.
  return std::max(widest, closed.front().first + 360.0f - reach);
}

std::optional<Blockage> firstBlockage(const std::vector<HazardSpan>& spans, float neededArc) {
  // The set of pieces at a depth only grows where a piece begins, so those are the depths to test.
  std::vector<float> starts;
  for (const HazardSpan& s : spans) starts.push_back(s.zMin - kMarbleRadius);
  std::sort(starts.begin(), starts.end());
  for (float z : starts) {
    std::vector<Arc> arcs;
    std::vector<int> elements;
    for (const HazardSpan& s : spans)
      if (s.zMin - kMarbleRadius <= z && z <= s.zMax + kMarbleRadius) {
        arcs.push_back({s.centre, s.halfArc});
        elements.push_back(s.element);
      }
    const float gap = widestGap(arcs);
    if (gap < neededArc) return Blockage{z, gap, std::move(elements)};
  }
  return std::nullopt;
}

}  // namespace game::tube
