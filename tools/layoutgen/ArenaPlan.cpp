#include "tools/layoutgen/ArenaPlan.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "tools/layoutgen/ArenaFrame.h"
#include "tools/layoutgen/Placement.h"
#include "tools/layoutgen/Theme.h"

namespace layoutgen {
namespace {

constexpr int kStagesPerZone = 12;
// Bumpers kick from their centre, so it stands at the marble's height and the kick goes along the floor.
constexpr float kBumperLift = 0.5f;
// Spokes copied round a hub reach 2.2 from it: the hub stands high enough for the lowest to clear the floor.
constexpr float kSpokeHubLift = 2.3f;

int zoneMode(int zone) {
  static const int kModes[] = {0, 1, 2, 3, 4, 5, 10, 12, 333, 11};
  return zone >= 1 && zone <= 9 ? kModes[zone] : 1;
}

// The zone whose camera frames a stage mode's base marble (the challenge zone borrows zone 1's).
int baseZoneOf(int mode) {
  for (int zone = 1; zone <= 9; ++zone)
    if (zoneMode(zone) == mode) return zone;
  return 1;
}

// Zone 1 and the challenge zone share mode 1's base marble, so both cameras must see it.
ArenaFrame frameOf(int zone) {
  static const ArenaFrame kFirst = arenaFrame("1", "999");
  if (zone == 1) return kFirst;
  if (zone == 999) return arenaFrameAround("999", kFirst.marble);
  return arenaFrame(std::to_string(zone));
}

// Targets spread over the field ahead of the marble; later stages spread them wider.
void targets(std::vector<Element>& out, const ArenaFrame& f, const std::string& name, int count, int number,
             eng::Random& rng, float lift) {
  const float reach = f.halfWidth - 1.2f;
  const float spread = std::min(1.0f, 0.5f + static_cast<float>(number) / 12.0f);
  for (int i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f : 0.0f;
    const float along = 4.0f + rng.range(0.0f, f.length - 5.5f);
    out.push_back(
        at(name, f.at(along, f.centreAcross + 2.0f * t * reach * spread, lift), f.euler(rng.range(0.0f, 90.0f))));
  }
}

// Walls around the field, merged into one mesh per material once the last one is built.
void walls(std::vector<Element>& out, const ArenaFrame& f) {
  Element group = at("set_M_walls", f.marble);
  group.extra = {{"childNum", "4"}};
  out.push_back(group);
  const float front = -3.2f;
  const float back = f.length + 0.5f;
  const float middle = (front + back) * 0.5f;
  const float across = 2.0f * f.halfWidth + 1.0f;
  const float along = back - front + 1.0f;
  const float mid = f.centreAcross;
  out.push_back(child(scaled(at("boxfence", f.at(back, mid, 0.5f), f.euler()), {across, 1.0f, 1.0f}), "set_M_walls"));
  out.push_back(child(scaled(at("boxfence", f.at(front, mid, 0.5f), f.euler()), {across, 1.0f, 1.0f}), "set_M_walls"));
  out.push_back(
      child(scaled(at("boxfence", f.at(middle, mid - f.halfWidth, 0.5f), f.euler(90.0f)), {along, 1.0f, 1.0f}), "set_M_walls"));
  out.push_back(
      child(scaled(at("boxfence", f.at(middle, mid + f.halfWidth, 0.5f), f.euler(90.0f)), {along, 1.0f, 1.0f}), "set_M_walls"));
}

// Stage fixtures spread through the zones, set where they do not need the
// stage's random stream, so adding one leaves every other stage as it was.
void fixtures(std::vector<Element>& out, const ArenaFrame& f, int zone, int number) {
  const float side = 0.55f * f.halfWidth;
  const auto across = [&](float share) { return f.centreAcross + share * side; };
  switch (zone) {
    case 1:
      if (number % 4 == 2) out.push_back(at("bonusCoin", f.at(f.length * 0.35f, across(1.0f), 0.5f)));
      // Forest undergrowth the marble rustles through.
      if (number % 3 == 0) {
        out.push_back(at("bush", f.at(f.length * 0.25f, across(-1.5f), 0.4f)));
        out.push_back(at("bush", f.at(f.length * 0.65f, across(1.5f), 0.4f)));
      }
      break;
    case 2:
      if (number % 3 == 1) {
        out.push_back(at("glassBl", f.at(f.length * 0.55f, across(-1.0f), 0.6f), f.euler()));
        out.push_back(at("glassBl", f.at(f.length * 0.55f, across(1.0f), 0.6f), f.euler()));
      }
      if (number == 6) out.push_back(at("stageLock", f.at(0.0f, 0.0f, 0.0f)));
      break;
    case 3:
      if (number % 4 == 1) out.push_back(at("bumpTorus", f.at(f.length * 0.5f, across(0.0f), kBumperLift)));
      // The ice zone's arenas lie under falling snow.
      if (number % 2 == 0) out.push_back(at("snowFall", f.at(0.0f, 0.0f, 0.0f)));
      break;
    case 4:
      if (number % 4 == 3) out.push_back(at("glassBl", f.at(f.length * 0.4f, across(-1.0f), 0.6f), f.euler(20.0f)));
      if (number == 8) out.push_back(at("stageLock", f.at(0.0f, 0.0f, 0.0f)));
      break;
    case 5:
      if (number % 3 == 0) {
        out.push_back(at("bumper", f.at(f.length * 0.45f, across(-1.3f), kBumperLift)));
        out.push_back(at("bumper", f.at(f.length * 0.45f, across(1.3f), kBumperLift)));
      }
      if (number % 4 == 1) out.push_back(at("bonusCoin", f.at(f.length * 0.3f, across(-1.0f), 0.5f)));
      break;
    case 6:
      if (number % 4 == 2) out.push_back(at("bumpTorus", f.at(f.length * 0.35f, across(1.2f), kBumperLift)));
      // Spokes copied round a hub, in the way of shots at the bosses; hazards do not break marbles in this mode.
      if (number % 4 == 3)
        out.push_back(at("ringBar_i7", f.at(f.length * 0.4f, across(-1.2f), kSpokeHubLift), f.euler()));
      break;
    case 7:
      if (number % 4 == 0) out.push_back(at("luckyCoin", f.at(f.length * 0.6f, across(0.0f), 0.5f)));
      break;
    case 8:
      if (number % 3 == 2) out.push_back(at("bonusCoin", f.at(f.length * 0.5f, across(1.0f), 0.5f)));
      break;
    case 9:
      // A shot marble keeps its "marble" tag only in this mode, and portals take only such marbles.
      if (number % 3 == 1) {
        out.push_back(at("portalExit", f.at(f.length * 0.7f, across(-1.0f), 0.0f)));
        out.push_back(child(at("portal", f.at(f.length * 0.3f, across(1.0f), 0.0f)), "portalExit"));
      }
      break;
    case 999:
      if (number % 2 == 0) out.push_back(at("bonusCoin", f.at(f.length * 0.4f, across(-1.0f), 0.5f)));
      break;
    default: break;
  }
}

// A basic boss walks along its own -Z, so it is set facing back down the field at the launcher.
Element basicBoss(const char* name, eng::Vec3 position, const ArenaFrame& f, float size) {
  return scaled(at(name, position, f.euler()), {size, size, size});
}

// Enough marbles for a boss of that size at its toughest (base 5 hit points) and three spare.
int bossMarbles(float size) { return eng::roundHalfEven(size * 10.0f * 5.0f) + 3; }

// A floor switch by the launcher that lets a steel box fall on the boss's way.
void droppingBox(std::vector<Element>& out, const ArenaFrame& f, float bossAt) {
  Element group = at("set_drop", f.at(3.0f, f.centreAcross + 0.5f * f.halfWidth, 0.0f));
  group.extra = {{"childNum", "2"}};
  out.push_back(group);
  out.push_back(child(at("floorSwitch", f.at(3.0f, f.centreAcross + 0.5f * f.halfWidth, 0.0f), f.euler()), "set_drop"));
  out.push_back(child(at("boxSteelRb_clackable", f.at(bossAt * 0.5f, f.centreAcross, 3.0f), f.euler()), "set_drop"));
}

std::vector<Element> arena(int zone, int number, eng::Random& rng) {
  const int mode = zoneMode(zone);
  const ArenaFrame f = frameOf(zone);
  const int count = 3 + number / 3;
  // Few marbles, so running out and the failure timer are part of play.
  int marbles = count + 2 - number / 6;
  const float bossAt = std::min(f.length - 2.0f, 12.0f);
  std::vector<Element> out;
  // The zone's table places the camera; the element only says how it sees.
  out.push_back(perspectiveCamera(f.marble, f.euler(), kArenaFov));
  const float fieldMiddle = (f.length - 3.2f) * 0.5f;
  out.push_back(scaled(at(floorOf(zone), f.at(fieldMiddle, f.centreAcross, 0.0f), f.euler()),
                       {(2.0f * f.halfWidth + 6.0f) / 10.0f, 1.0f, (f.length + 10.0f) / 10.0f}));
  walls(out, f);
  int clear = count;
  switch (mode) {
    case 2: targets(out, f, "dtw", count, number, rng, 0.6f); break;
    case 3:
      out.push_back(at("holeCheck", f.at(f.length * 0.6f, 0.0f, 0.05f)));
      targets(out, f, "ms", count, number, rng, 0.5f);
      break;
    case 4:
      targets(out, f, "pin", count, number, rng, 0.6f);
      targets(out, f, "spike", 2 + number / 4, number, rng, 0.3f);
      break;
    case 5:
      out.push_back(at("marble", f.at(0.0f, 0.0f, 0.5f)));
      out.push_back(at("ballTg", f.at(0.0f, 0.0f, 0.0f)));
      out.push_back(basicBoss("boss_basic", f.at(bossAt, 0.0f, 0.0f), f, 0.18f + 0.01f * static_cast<float>(number)));
      if (number % 3 == 2) droppingBox(out, f, bossAt);
      // The stage clears on a hit of its target, set beside the boss so the boss walks between it and the launcher.
      out.push_back(at("dtw", f.at(bossAt, f.centreAcross + (number % 2 ? -0.6f : 0.6f) * f.halfWidth, 0.6f)));
      clear = 1;
      break;
    case 10: {
      // Later stages bring a second, smaller boss; the marbles cover the hit points of the toughest star value.
      const float size = 0.16f + 0.01f * static_cast<float>(number % 6);
      const bool pair = number >= 6;
      const float apart = pair ? 0.4f * f.halfWidth : 0.0f;
      out.push_back(basicBoss(number % 2 ? "robot" : "boss_basic", f.at(bossAt, f.centreAcross - apart, 0.0f), f, size));
      marbles = bossMarbles(size);
      if (pair) {
        out.push_back(basicBoss(number % 2 ? "boss_basic" : "robot", f.at(bossAt, f.centreAcross + apart, 0.0f), f,
                                size - 0.04f));
        marbles += bossMarbles(size - 0.04f);
      }
      targets(out, f, "glassBl", 2, number, rng, 0.75f);
      clear = 1;
      break;
    }
    case 12:
      targets(out, f, "pin", count, number, rng, 0.6f);
      out.push_back(at("bumper", f.at(f.length * 0.45f, f.centreAcross - 0.45f * f.halfWidth, kBumperLift)));
      out.push_back(at("bumper", f.at(f.length * 0.45f, f.centreAcross + 0.45f * f.halfWidth, kBumperLift)));
      break;
    case 333:
      out.push_back(at("mbContainer", f.at(-1.0f, 0.0f, 0.0f)));
      out.push_back(at("scalefix", f.at(-1.0f, 0.0f, 0.5f)));
      out.push_back(at("rbrickMbPosi", f.at(-2.0f, 0.0f, 0.5f)));
      targets(out, f, "pin", count, number, rng, 0.6f);
      break;
    case 11: {
      static const char* const kBosses[] = {"buildUp_Forest_boss", "buildUp_Magma_Boss", "buildUp_Ice_Boss",
                                            "buildUp_ancient_boss", "omega_fortress"};
      out.push_back(at("marble", f.at(0.0f, 0.0f, 0.5f)));
      out.push_back(at("ballTg", f.at(0.0f, 0.0f, 0.0f)));
      const std::string boss = kBosses[number % 5];
      out.push_back(bossArenaCamera(boss, f.at(-8.0f, 0.0f, 9.0f), {32.0f, f.yaw, 0.0f}));
      out.push_back(at(boss, f.at(bossAt, 0.0f, 0.0f), f.euler(180.0f)));
      if (boss == "buildUp_Magma_Boss")
        stalactiteSet(out, f.at(bossAt * 0.5f, 0.0f, 0.0f), f.at(bossAt * 0.25f, 0.5f * f.halfWidth, 0.0f), f.yaw);
      clear = 1;
      break;
    }
    default: targets(out, f, "pin", count, number, rng, 0.6f); break;
  }
  fixtures(out, f, zone, number);
  if (zone == 999) out.push_back(at("eventScene", {0.0f, 0.0f, -1000.0f}));
  out.insert(out.begin(), controller(mode == 11 || mode == 5 ? 999 : marbles, mode, clear));
  return out;
}

// The tutorial drops its marble at (0, 2, 0) and shows it through "vcam1". A
// drag is read along the main camera's heading (zone 0's camera looks along
// yaw 200 degrees), so the stage and vcam1 line up with that heading: the
// marble-like piece ahead of the marble, the goal beyond it.
std::vector<Element> tutorial() {
  std::vector<Element> out{controller(3, 0, 1)};
  const ArenaFrame f = arenaFrameAround("0", {0.0f, 0.0f, 0.0f});
  out.push_back(scaled(at(floorOf(0), f.at(5.0f, 0.0f, 0.0f), f.euler()), {1.6f, 1.0f, 2.2f}));
  out.push_back(at("marbleBlk", f.at(5.0f, 0.0f, 0.5f)));
  out.push_back(at("rr_tutorGoal", f.at(11.0f, 0.0f, 0.5f), f.euler()));
  out.push_back(at("vcam1", f.at(-8.0f, 0.0f, 8.0f), {36.0f, f.yaw, 0.0f}));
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
    // No "ballTg" here: in the arena profile the marble brings its own launcher. No
    // camera either: the stage's own camera element has placed it for the zone.
    out.addBase(mode * 1000 + 10000, {at("marble", frameOf(baseZoneOf(mode)).at(0.0f, 0.0f, 0.5f))});
  out.addBase(11001, {});
}

}  // namespace layoutgen
