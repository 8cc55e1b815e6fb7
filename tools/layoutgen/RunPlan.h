#pragma once
// The cylinder-run profile: tutorial, warp ride, runs of every zone, the boss
// arenas, the challenge zone and the camera bases of the run modes.
#include <cstdint>

#include "tools/layoutgen/LayoutWriter.h"

namespace layoutgen {

void planRunProfile(LayoutWriter& out, uint64_t seed);

}  // namespace layoutgen
