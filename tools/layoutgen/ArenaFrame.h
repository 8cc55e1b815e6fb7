#pragma once
// An arena laid out for the camera that looks at it: the main camera stands
// where its zone puts it, and the playfield (marble, targets, walls) must show
// whole in portrait and in landscape under the interface's top bar.
#include <string_view>

#include "engine/core/Math.h"

namespace layoutgen {

// Vertical field of view of the arena cameras, in degrees; portrait is the narrow case.
inline constexpr float kArenaFov = 80.0f;

struct ArenaFrame {
  eng::Vec3 marble{0.0f};   // where the marble waits, on the floor
  eng::Vec3 forward{0.0f};  // the camera's heading along the floor: the way a shot goes up the screen
  eng::Vec3 right{0.0f};
  float yaw = 0;            // degrees: turns a piece's +z onto `forward`
  float centreAcross = 0;   // the field's middle line, right of the marble: the camera's line
  float halfWidth = 0;      // walls stand this far either side of the field's middle line
  float length = 0;         // from the marble to the back wall

  // A floor point `along` ahead of the marble and `across` to its right, at height `y`.
  eng::Vec3 at(float along, float across, float y) const;
  eng::Vec3 euler(float turn = 0) const { return {0.0f, yaw + turn, 0.0f}; }
};

// The frame of a zone's arenas; `alsoSeenBy` is another zone whose camera must
// see the same marble (stage modes shared by two zones share the marble's place).
ArenaFrame arenaFrame(std::string_view zone, std::string_view alsoSeenBy = {});
// The frame of a zone whose marble stands where another zone's frame put it.
ArenaFrame arenaFrameAround(std::string_view zone, eng::Vec3 marble);

// Where a world point lands on screen for the zone's camera, in [-1, 1] on
// both axes (y up), for a width / height `aspect`; nothing when behind it.
bool onScreen(std::string_view zone, eng::Vec3 point, float aspect, eng::Vec2& out);

}  // namespace layoutgen
