#pragma once
// What a player sees ahead of the car in the tube: every piece that breaks
// the marble, every gem and every block, as its extent across the tube and
// along it, whether it turns, and how fast it moves along the tube since the
// last look. A piece that bobs or slides across the tube is seen over the
// whole of its recent sweep, as a player's eye follows it.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace runbot {

// The marble the car carries.
inline constexpr float kMarbleRadius = 0.5f;

struct Sighting {
  enum class Kind { hazard, gem, block };
  Kind kind = Kind::hazard;
  eng::Vec2 centre{0, 0};   // world x and y of its box across the tube
  eng::Vec2 extents{0, 0};  // half its box's width and height
  bool turning = false;     // it spins, so any turn of its box may come round
  bool round = false;       // a ball: its box's corners are empty
  float zMin = 0;
  float zMax = 0;
  float speedZ = 0;         // units per second of game time along the tube
  std::string name;

  // Degrees round the tube's axis, as the car's roll reads.
  float angle() const;
  // Whether the marble, with the car rolled to `rollDegrees`, comes within
  // `clearance` of it across the tube.
  bool reaches(float rollDegrees, float clearance) const;
};

class TubeSight {
public:
  // Everything from just behind `carZ` to `ahead` units in front of it;
  // `dt` is the game time since the previous look.
  std::vector<Sighting> look(float carZ, float ahead, float dt);

private:
  struct Across {
    eng::Vec2 min, max;
  };
  struct Seen {
    eng::Ref<eng::GameObject> object;
    float z;
    eng::Quat rotation;
    std::deque<Across> sweep;
  };
  std::vector<Seen> last_;
};

}  // namespace runbot
