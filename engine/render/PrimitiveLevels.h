#pragma once
// The built-in round shapes at their default sizes with coarser levels of detail:
// each level has fewer segments round its curves, and is used up to the screen
// size at which the chords round a ring stay within a pixel of the true surface.
#include "engine/render/MeshLevels.h"

namespace eng::primitives {

MeshLevels sphereLevels();
MeshLevels cylinderLevels();
MeshLevels capsuleLevels();
MeshLevels roundedBlockLevels();

}  // namespace eng::primitives
