#pragma once
// The launcher profile: one arena mode per zone, the arena tutorial, the warp
// ride, the challenge zone and a base for every launcher mode.
#include <cstdint>

#include "tools/layoutgen/LayoutWriter.h"

namespace layoutgen {

void planArenaProfile(LayoutWriter& out, uint64_t seed);

}  // namespace layoutgen
