#pragma once
// Hand-designed stretches of run course. Pieces sit on the tube's inner wall,
// placed by angle around the tube (0 = bottom, where the car starts) and by
// distance along it from the segment's start.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace layoutgen {

enum class SegmentKind { blocks, gems, gemBoxes, moving, rows, chasers, elecWalls, jumps, spikes };

struct Piece {
  std::string name;  // a template; "block" stands for the zone's block variant
  float angle = 0.0f;
  float z = 0.0f;
  float lift = 0.0f;  // height of the piece's centre above the wall
  eng::Vec3 scale{1.0f};
};

struct Segment {
  std::string name;
  SegmentKind kind;
  float length;  // 60..100
  int difficulty;  // 1 gentle .. 3 hard
  std::vector<Piece> pieces;
};

// The whole catalogue, in a fixed order.
const std::vector<Segment>& segments();

// Radius of the tube's inner wall and the height of its axis above the car.
constexpr float kTubeRadius = 6.0f;

}  // namespace layoutgen
