#include "tools/layoutgen/ArenaPlan.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "tools/layoutgen/Placement.h"
#include "tools/layoutgen/Theme.h"

namespace layoutgen {
namespace {

constexpr int kStagesPerZone = 12;
constexpr float kPi = 3.14159265f;

int zoneMode(int zone) {
  static const int kModes[] = {0, 1, 2, 3, 4, 5, 10, 12, 333, 11};
  return zone >= 1 && zone <= 9 ? kModes[zone] : 1;
}

// Targets in a loose arc in front of the launcher; later stages spread them wider.
void targets(std::vector<Element>& out, const std::string& name, int count, int number, eng::Random& rng, float lift) {
  const float spread = 40.0f + 6.0f * static_cast<float>(number);
  for (int i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f : 0.0f;
    const float a = t * spread * kPi / 180.0f;
    const float r = 6.0f + rng.range(0.0f, 3.0f) + 0.3f * static_cast<float>(number);
    out.push_back(at(name, {r * std::sin(a), lift, r * std::cos(a)}, {0.0f, rng.range(0.0f, 90.0f), 0.0f}));
  }
}

// Walls around the arena, merged into one mesh per material once the last one is built.
void walls(std::vector<Element>& out) {
  Element group = at("set_M_walls", {0.0f, 0.0f, 0.0f});
  group.extra = {{"childNum", "4"}};
  out.push_back(group);
  out.push_back(child(scaled(at("boxfence", {0.0f, 0.5f, 16.0f}), {30.0f, 1.0f, 1.0f}), "set_M_walls"));
  out.push_back(child(scaled(at("boxfence", {0.0f, 0.5f, -10.0f}), {30.0f, 1.0f, 1.0f}), "set_M_walls"));
  out.push_back(child(scaled(at("boxfence", {-15.0f, 0.5f, 3.0f}, {0.0f, 90.0f, 0.0f}), {26.0f, 1.0f, 1.0f}), "set_M_walls"));
  out.push_back(child(scaled(at("boxfence", {15.0f, 0.5f, 3.0f}, {0.0f, 90.0f, 0.0f}), {26.0f, 1.0f, 1.0f}), "set_M_walls"));
}

std::vector<Element> arena(int zone, int number, eng::Random& rng) {
  const int mode = zoneMode(zone);
  const int count = 3 + number / 3;
  // Few marbles, so running out and the failure timer are part of play.
  const int marbles = count + 2 - number / 6;
  std::vector<Element> out;
  out.push_back(scaled(at(floorOf(zone), {0.0f, 0.0f, 3.0f}), {3.0f, 1.0f, 2.6f}));
  walls(out);
  int clear = count;
  switch (mode) {
    case 2: targets(out, "dtw", count, number, rng, 0.5f); break;
    case 3:
      out.push_back(at("holeCheck", {0.0f, 0.05f, 10.0f}));
      targets(out, "ms", count, number, rng, 0.5f);
      break;
    case 4:
      targets(out, "pin", count, number, rng, 0.6f);
      targets(out, "spike", 2 + number / 4, number, rng, 0.3f);
      break;
    case 5:
      out.push_back(at("marble", {0.0f, 0.5f, -6.0f}));
      out.push_back(at("ballTg", {0.0f, 0.0f, -6.0f}));
      out.push_back(at("boss_basic", {0.0f, 0.0f, 9.0f}, {0.0f, 180.0f, 0.0f}));
      clear = 1;
      break;
    case 10:
      out.push_back(at(number % 2 ? "robot" : "boss_basic", {0.0f, 0.0f, 9.0f}, {0.0f, 180.0f, 0.0f}));
      targets(out, "glassBl", 2, number, rng, 0.5f);
      clear = 1;
      break;
    case 12:
      targets(out, "pin", count, number, rng, 0.6f);
      out.push_back(at("bumper", {-4.0f, 0.0f, 5.0f}));
      out.push_back(at("bumper", {4.0f, 0.0f, 5.0f}));
      break;
    case 333:
      out.push_back(at("mbContainer", {0.0f, 0.0f, -7.0f}));
      out.push_back(at("scalefix", {0.0f, 0.5f, -7.0f}));
      out.push_back(at("rbrickMbPosi", {0.0f, 0.5f, -8.0f}));
      targets(out, "pin", count, number, rng, 0.6f);
      break;
    case 11: {
      static const char* const kBosses[] = {"buildUp_Forest_boss", "buildUp_Magma_Boss", "buildUp_Ice_Boss",
                                            "buildUp_ancient_boss", "omega_fortress"};
      out.push_back(at("marble", {0.0f, 0.5f, -6.0f}));
      out.push_back(at("ballTg", {0.0f, 0.0f, -6.0f}));
      out.push_back(at("vcam_arena", {0.0f, 9.0f, -14.0f}, {32.0f, 0.0f, 0.0f}));
      out.push_back(at(kBosses[number % 5], {0.0f, 0.0f, 9.0f}, {0.0f, 180.0f, 0.0f}));
      clear = 1;
      break;
    }
    default: targets(out, "pin", count, number, rng, 0.6f); break;
  }
  if (zone == 999) out.push_back(at("eventScene", {0.0f, 0.0f, -1000.0f}));
  out.insert(out.begin(), controller(mode == 11 || mode == 5 ? 999 : marbles, mode, clear));
  return out;
}

// Zone 0 has no camera of its own: the main camera stands at (2, 6.9, 7.2) and
// looks level along yaw 200 degrees, so the tutorial lies along that line, far
// enough ahead to sit in the lower half of the view, under the title.
eng::Vec3 aheadOfZeroCamera(float distance) {
  const float yaw = glm::radians(200.0f);
  return {2.0f + distance * std::sin(yaw), 0.5f, 7.2f + distance * std::cos(yaw)};
}

std::vector<Element> tutorial() {
  std::vector<Element> out{controller(3, 0, 1)};
  // Mode 0 has an empty base, so the stage brings the marble the player shoots
  // into the marble-like piece that rolls on into the goal.
  const eng::Vec3 floorAt = aheadOfZeroCamera(18.0f);
  out.push_back(scaled(at(floorOf(0), {floorAt.x, 0.0f, floorAt.z}, {0.0f, 200.0f, 0.0f}), {2.0f, 1.0f, 3.4f}));
  out.push_back(at("marble", aheadOfZeroCamera(15.0f), {0.0f, 200.0f, 0.0f}));
  out.push_back(at("marbleBlk", aheadOfZeroCamera(21.0f)));
  out.push_back(at("rr_tutorGoal", aheadOfZeroCamera(27.0f), {0.0f, 200.0f, 0.0f}));
  out.push_back(at("vcam1", {0.0f, 8.0f, -10.0f}, {30.0f, 0.0f, 0.0f}));
  return out;
}

std::vector<Element> warpRide() {
  std::vector<Element> out{controller(999, -1, 1)};
  out.push_back(at("Canvas_warpScene", {0.0f, 0.0f, 0.0f}));
  out.push_back(at("rr_Car", {0.0f, 0.0f, 0.0f}));
  out.push_back(at("rr_Cylinder", {0.0f, 0.0f, 0.0f}));
  out.push_back(at("VFX_kel_speedLine", {0.0f, kTubeRadius, 10.0f}));
  out.push_back(at("rr_endCheck", {0.0f, kTubeRadius, 480.0f}));
  return out;
}

}  // namespace

void planArenaProfile(LayoutWriter& out, uint64_t seed) {
  eng::Random rng(seed);
  out.addStage(0, 0, tutorial());
  out.addStage(0, 1, warpRide());
  for (int zone : {1, 2, 3, 4, 5, 6, 7, 8, 9, 999})
    for (int n = 0; n < kStagesPerZone; ++n) out.addStage(zone, n, arena(zone, n, rng));
  for (int mode : {1, 2, 3, 4, 10, 12, 333})
    // No "ballTg" here: in the arena profile the marble brings its own launcher.
    out.addBase(mode * 1000 + 10000, {at("marble", {0.0f, 0.5f, -6.0f}),
                                      perspectiveCamera({0.0f, 10.0f, -13.0f}, {38.0f, 0.0f, 0.0f}, 60.0f)});
  out.addBase(11001, {});
}

}  // namespace layoutgen
