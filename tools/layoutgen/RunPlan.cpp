#include "tools/layoutgen/RunPlan.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "tools/layoutgen/Placement.h"
#include "tools/layoutgen/Theme.h"

namespace layoutgen {
namespace {

// The stage's own course fills the stretch the loader slices from other stages.
constexpr float kCourseStart = 20.0f;
constexpr float kCourseEnd = 505.0f;
constexpr float kLoaderZ = 540.0f;

// Course loaders copy slices of z in [-70, 510] out of a stage. Gems close
// every gap longer than kMaxGap there, so whatever window a loader draws cuts
// something; the stretch just around the car's start stays clear.
constexpr float kWindowStart = -70.0f;
constexpr float kClearBehindCar = -10.0f;
constexpr float kMaxGap = 40.0f;
// Behind every window, so no slice ever copies the clean-up trigger.
constexpr float kDestroyerZ = -80.0f;

int runMode(int zone, int number) {
  if (zone == 999) return number % 3 == 2 ? 4 : 1;
  if (number % 6 == 5) return 12;
  if (number % 4 == 3) return 4;
  return 1;
}

// Segments the stage may draw: its zone's kinds, no harder than the stage allows; spike runs favour spikes.
std::vector<const Segment*> pool(int zone, int number, int mode) {
  const Theme& t = themeOf(zone);
  const int maxDifficulty = number < 4 ? 1 : number < 10 ? 2 : 3;
  std::vector<const Segment*> out;
  for (const Segment& s : segments()) {
    bool wanted = false;
    for (SegmentKind k : t.kinds) wanted = wanted || k == s.kind;
    if (mode == 4 && s.kind == SegmentKind::spikes) wanted = true;
    if (wanted && s.difficulty <= maxDifficulty) out.push_back(&s);
  }
  return out;
}

void addCourse(std::vector<Element>& out, int zone, int number, int mode, eng::Random& rng, float end = kCourseEnd) {
  const std::vector<const Segment*> choices = pool(zone, number, mode);
  const std::string block = blockOf(zone);
  for (float z = kCourseStart; z < end;) {
    const Segment& s = *rng.pick(choices);
    if (z + s.length > end) break;
    for (const Piece& p : s.pieces) out.push_back(onTube(p, p.name == "block" ? block : p.name, z));
    z += s.length;
  }
}

Element gemAt(float z) { return onTube({"rr_gem", 0.0f, z, 0.8f, eng::Vec3(1.0f)}, "rr_gem", 0.0f); }

// Gems from `from` to `to`, both ends included, wherever the pieces already
// in `out` leave more than kMaxGap between them.
void fillGaps(std::vector<Element>& out, float from, float to) {
  std::vector<float> zs{from, to};
  for (const Element& e : out)
    if (e.position.z > from && e.position.z < to) zs.push_back(e.position.z);
  std::sort(zs.begin(), zs.end());
  out.push_back(gemAt(from));
  for (size_t i = 1; i < zs.size(); ++i) {
    const float gap = zs[i] - zs[i - 1];
    const int pieces = static_cast<int>(std::ceil(gap / kMaxGap));
    for (int k = 1; k < pieces; ++k)
      out.push_back(gemAt(zs[i - 1] + gap * static_cast<float>(k) / static_cast<float>(pieces)));
  }
  out.push_back(gemAt(to));
}

// Car, tube, follow camera, clean-up and the first loader: what every run stands on.
void addRunFrame(std::vector<Element>& out, float endZ) {
  out.push_back(at("rr_Car", {0.0f, kTubeRadius, 0.0f}));
  out.push_back(at("rr_Cylinder", {0.0f, 0.0f, 0.0f}));
  out.push_back(at("vcamFollow_rr", {0.0f, 3.5f, -7.0f}, {12.0f, 0.0f, 0.0f}));
  out.push_back(at("destroyer", {0.0f, kTubeRadius, kDestroyerZ}));
  out.push_back(at("rr_cModeLoader.0", {0.0f, kTubeRadius, kLoaderZ}));
  out.push_back(at("rr_endCheck", {0.0f, kTubeRadius, endZ}));
  // The start portal stands just behind the window, so no slice ever copies it.
  Element port = at("set_warpPort", {0.0f, kTubeRadius, -75.0f});
  port.extra = {{"childNum", ""}};
  out.push_back(port);
  out.push_back(child(at("rr_warpPframeSet", {0.0f, kTubeRadius, -75.0f}), "set_warpPort"));
  out.push_back(child(at("rr_kel_ptk_blackHole", {0.0f, kTubeRadius, -76.0f}), "set_warpPort"));
}

std::vector<Element> runStage(int zone, int number, eng::Random& rng) {
  const int mode = runMode(zone, number);
  std::vector<Element> out{controller(999, mode, 1)};
  // Later stages run longer before their end marker.
  addRunFrame(out, kLoaderZ * static_cast<float>(2 + number / 4) + 260.0f);
  if (zone == 999) out.push_back(at("eventScene", {0.0f, 0.0f, -1000.0f}));
  addCourse(out, zone, number, mode, rng);
  fillGaps(out, kWindowStart, kClearBehindCar);
  fillGaps(out, kCourseStart, kCourseEnd);
  return out;
}

std::vector<Element> tutorial(eng::Random& rng) {
  std::vector<Element> out{controller(999, 0, 1)};
  // The end marker lies past what a gem-boosted car covers before the goal's clear finishes.
  addRunFrame(out, 300.0f + 330.0f);
  out.push_back(at("rr_tutorGoal", {0.0f, kTubeRadius, 300.0f}));
  addCourse(out, 0, 0, 0, rng, 290.0f);
  return out;
}

// The run profile's warp ride follows the car and has ramps and gems on the way.
std::vector<Element> runWarpRide() {
  std::vector<Element> out = warpRide();
  out.push_back(at("vcamFollow_rr", {0.0f, 3.5f, -7.0f}, {12.0f, 0.0f, 0.0f}));
  for (float z = 40.0f; z < 440.0f; z += 70.0f) {
    out.push_back(at("rr_jumpRamp", {0.0f, 0.3f, z}));
    out.push_back(at("rr_gem", {0.0f, 2.5f, z + 15.0f}));
  }
  return out;
}

// Mode-11 arena inside a run zone: the boss, with the marble and launcher placed here since no base runs.
std::vector<Element> bossArena(int zone) {
  std::vector<Element> out{controller(999, 11, 1, 0.0f),
                           scaled(at(floorOf(zone), {0.0f, 0.0f, 0.0f}), {3.0f, 1.0f, 3.0f}),
                           at("marble", {0.0f, 0.5f, -6.0f}),
                           at("ballTg", {0.0f, 0.0f, -6.0f}),
                           bossArenaCamera(themeOf(zone).boss, {0.0f, 9.0f, -14.0f}, {32.0f, 0.0f, 0.0f}),
                           at(themeOf(zone).boss, {0.0f, 0.0f, 8.0f}, {0.0f, 180.0f, 0.0f})};
  // The boss walks at the marble over the marker; the switch lies beside the shot's way.
  if (themeOf(zone).boss == "buildUp_Magma_Boss") stalactiteSet(out, {0.0f, 0.0f, 2.0f}, {2.5f, 0.0f, -1.0f}, 0.0f);
  return out;
}

}  // namespace

void planRunProfile(LayoutWriter& out, uint64_t seed) {
  eng::Random rng(seed);
  out.addStage(0, 0, tutorial(rng));
  out.addStage(0, 1, runWarpRide());
  for (int zone : {1, 2, 3, 4, 5, 6, 7, 8, 9, 999}) {
    const int count = zone == 5 || zone == 8 || zone == 999 ? 12 : 16;
    for (int n = 0; n < count; ++n) {
      const bool arena = n == 5 && !themeOf(zone).boss.empty();
      out.addStage(zone, n, arena ? bossArena(zone) : runStage(zone, n, rng));
    }
  }
  // Run cameras look straight along the tube: the input camera steers by this yaw.
  for (int base : {11000, 11001, 14000, 22000})
    out.addBase(base, {perspectiveCamera({0.0f, 3.0f, -7.0f}, {12.0f, 0.0f, 0.0f}, 60.0f)});
}

}  // namespace layoutgen
