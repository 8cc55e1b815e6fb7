#pragma once
// What a zone's stages look like and which course pieces they favour.
#include <string>
#include <vector>

#include "tools/layoutgen/Segment.h"

namespace layoutgen {

struct Theme {
  std::string name;          // "forest", "magma", ...
  std::vector<SegmentKind> kinds;  // segment kinds this zone draws from
  std::string boss;          // boss template of the zone's arena; empty: none
};

// Zones 0..9 and 999.
const Theme& themeOf(int zone);
// The block template of the zone ("rr_block_forest").
std::string blockOf(int zone);
// The arena floor template of the zone ("floor_forest").
std::string floorOf(int zone);

}  // namespace layoutgen
