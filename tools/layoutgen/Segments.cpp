#include "tools/layoutgen/Segment.h"

#include <utility>

namespace layoutgen {
namespace {

using K = SegmentKind;
const eng::Vec3 kOne{1.0f};

// A row of pieces across the tube at one distance, `count` of them from `first` degrees apart by `step`.
void ring(std::vector<Piece>& out, const std::string& name, float z, float first, float step, int count,
          float lift = 0.5f, eng::Vec3 scale = kOne) {
  for (int i = 0; i < count; ++i) out.push_back({name, first + step * static_cast<float>(i), z, lift, scale});
}

// Pieces along a line or a twist: from (angle a0, z0) to (a1, z1).
void line(std::vector<Piece>& out, const std::string& name, float a0, float z0, float a1, float z1, int count,
          float lift = 0.8f) {
  for (int i = 0; i < count; ++i) {
    const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
    out.push_back({name, a0 + (a1 - a0) * t, z0 + (z1 - z0) * t, lift, kOne});
  }
}

std::vector<Piece> take(std::vector<Piece>& p) { return std::exchange(p, {}); }

Segment make(std::string name, K kind, float length, int difficulty, std::vector<Piece> pieces) {
  return {std::move(name), kind, length, difficulty, std::move(pieces)};
}

std::vector<Segment> build() {
  std::vector<Segment> s;
  std::vector<Piece> p;

  // Blocks: breakable walls the car must steer around or smash.
  ring(p, "block", 20, -60, 30, 4);
  ring(p, "block", 55, 30, 30, 4);
  s.push_back(make("blockGate", K::blocks, 70, 1, take(p)));
  for (int i = 0; i < 6; ++i) p.push_back({"block", i % 2 ? 40.0f : -40.0f, 10.0f + 12.0f * i, 0.5f, kOne});
  s.push_back(make("blockSlalom", K::blocks, 80, 1, take(p)));
  for (int i = 0; i < 5; ++i) ring(p, "block", 10.0f + 15.0f * i, -90.0f + 45.0f * i, 180.0f, 2);
  s.push_back(make("blockSpiral", K::blocks, 85, 2, take(p)));
  ring(p, "block", 15, -150, 30, 10);
  ring(p, "block", 50, -135, 30, 9);
  s.push_back(make("blockRings", K::blocks, 65, 3, take(p)));
  for (int r = 0; r < 4; ++r) ring(p, "block", 12.0f + 18.0f * r, r % 2 ? -45.0f : -67.5f, 45.0f, 3, 0.5f, {1.5f, 1.0f, 1.0f});
  s.push_back(make("blockCheckers", K::blocks, 90, 2, take(p)));

  // Gems: pickups that reward a line through the tube.
  line(p, "rr_gem", 0, 10, 0, 60, 8);
  s.push_back(make("gemLine", K::gems, 70, 1, take(p)));
  line(p, "rr_gem", -90, 5, 270, 85, 16);
  s.push_back(make("gemSpiral", K::gems, 95, 2, take(p)));
  for (int i = 0; i < 8; ++i) p.push_back({"rr_gem", i % 2 ? 45.0f : -45.0f, 8.0f + 8.0f * i, 0.8f, kOne});
  s.push_back(make("gemZigzag", K::gems, 75, 1, take(p)));
  line(p, "rr_gem", -60, 30, 60, 30, 7);
  ring(p, "block", 45, -30, 30, 3);
  s.push_back(make("gemArc", K::gems, 60, 2, take(p)));

  // Gem boxes: boxes holding gems, some running ahead of the car.
  p = {{"rr_GemBox", -30, 25, 1.0f, kOne}, {"rr_GemBox_r", 30, 55, 1.0f, kOne}};
  s.push_back(make("gemBoxPair", K::gemBoxes, 70, 1, take(p)));
  p = {{"rr_GemBoxRunner", 0, 30, 1.0f, kOne}, {"rr_GemBoxRunner_r", 90, 65, 1.0f, kOne}};
  s.push_back(make("gemBoxRunner", K::gemBoxes, 80, 2, take(p)));
  p = {{"rr_GemBox", 0, 20, 1.0f, kOne}};
  ring(p, "block", 40, -120, 60, 5);
  p.push_back({"rr_GemBox_r", 180, 60, 1.0f, kOne});
  s.push_back(make("gemBoxGauntlet", K::gemBoxes, 75, 3, take(p)));

  // Moving obstacles.
  p = {{"rr_roller", 0, 25, 1.0f, kOne}, {"rr_roller", 90, 60, 1.0f, kOne}};
  s.push_back(make("rollerPair", K::moving, 75, 2, take(p)));
  p = {{"rr_spinner", 0, 35, 2.0f, kOne}};
  ring(p, "rr_gem", 35, 150, 30, 3);
  s.push_back(make("spinnerGate", K::moving, 65, 2, take(p)));
  p = {{"rr_breaker", -45, 20, 1.5f, kOne}, {"rr_breaker", 45, 50, 1.5f, kOne}, {"rr_breaker", 0, 80, 1.5f, kOne}};
  s.push_back(make("breakerLane", K::moving, 95, 3, take(p)));

  // Rows: animated rows of hazards.
  p = {{"rr_waveRow", 0, 20, 0.5f, kOne}, {"rr_waveRow", 180, 45, 0.5f, kOne}, {"rr_waveRow", 0, 70, 0.5f, kOne}};
  s.push_back(make("waveRows", K::rows, 85, 2, take(p)));
  p = {{"rr_randomRow", -30, 25, 0.5f, kOne}, {"rr_randomRow", 30, 55, 0.5f, kOne}};
  s.push_back(make("randomRows", K::rows, 70, 2, take(p)));

  // Chasers: boxes that wake as the car nears, race ahead and roll round the
  // tube towards its side. Their pivot rides the axis, their body the wall.
  p = {{"rr_carChaserBox", 90, 30, kTubeRadius, kOne}};
  line(p, "rr_gem", 0, 45, 0, 65, 4);
  s.push_back(make("chaserDash", K::chasers, 75, 2, take(p)));
  p = {{"rr_carChaserBox", 300, 25, kTubeRadius, kOne}, {"rr_carChaserBox", 60, 55, kTubeRadius, kOne}};
  s.push_back(make("chaserPair", K::chasers, 70, 3, take(p)));

  // Electric walls: a trigger on the axis that raises a wall 36 units further
  // on, across the half of the tube on its angle's side; gems mark the open half.
  p = {{"rr_elecWallLoader", 0, 5, kTubeRadius, kOne}};
  line(p, "rr_gem", 180, 25, 180, 50, 4);
  s.push_back(make("elecWallSingle", K::elecWalls, 65, 2, take(p)));
  p = {{"rr_elecWallLoader", 90, 5, kTubeRadius, kOne}, {"rr_elecWallLoader", 270, 40, kTubeRadius, kOne}};
  s.push_back(make("elecWallDouble", K::elecWalls, 80, 3, take(p)));

  // Snakes: a head crawling towards the car with its body trailing behind.
  p = {{"rr_snake", 0, 45, 0.8f, kOne}};
  line(p, "rr_gem", 120, 20, 120, 60, 5);
  s.push_back(make("snakeCrawl", K::moving, 80, 2, take(p)));
  p = {{"rr_snake", 60, 40, 0.8f, kOne}, {"rr_snakeFollow", 300, 60, 0.8f, kOne}};
  s.push_back(make("snakePair", K::moving, 90, 3, take(p)));

  // Jumps: ramps that throw the car over a gap or a wall.
  p = {{"rr_jumpRamp", 0, 20, 0.3f, kOne}};
  line(p, "rr_gem", 0, 30, 0, 45, 4, 2.5f);
  s.push_back(make("jumpRamp", K::jumps, 70, 1, take(p)));
  p = {{"rr_jumpRamp", 0, 15, 0.3f, kOne}};
  ring(p, "block", 32, -30, 30, 3, 0.5f, {1.0f, 1.5f, 1.0f});
  p.push_back({"rr_jumpRamp", 180, 60, 0.3f, kOne});
  s.push_back(make("jumpWall", K::jumps, 85, 2, take(p)));

  // Spikes: fixed thorns for the spike runs.
  for (int i = 0; i < 4; ++i) ring(p, "rr_spike", 15.0f + 15.0f * i, i % 2 ? -80.0f : -20.0f, 40.0f, 3, 0.6f);
  s.push_back(make("spikeField", K::spikes, 80, 2, take(p)));
  line(p, "rr_spike", -30, 10, -30, 70, 6, 0.6f);
  line(p, "rr_spike", 30, 10, 30, 70, 6, 0.6f);
  line(p, "rr_gem", 0, 15, 0, 65, 6);
  s.push_back(make("spikeLane", K::spikes, 80, 3, take(p)));
  p = {{"rr_pillar", -50, 20, 1.5f, kOne}, {"rr_pillar", 50, 40, 1.5f, kOne}, {"rr_pillar", 0, 60, 1.5f, kOne}};
  s.push_back(make("pillarForest", K::spikes, 75, 2, take(p)));
  return s;
}

}  // namespace

const std::vector<Segment>& segments() {
  static const std::vector<Segment> all = build();
  return all;
}

}  // namespace layoutgen
