/*
 * Maps a zone number to its constant theme and builds the zone's block and floor template names
 * from the theme's name.
 */
#include "tools/layoutgen/Theme.h"

namespace layoutgen {

const Theme& themeOf(int zone) {
  using K = SegmentKind;
  static const Theme kMeadow{"meadow", {K::gems, K::blocks, K::jumps}, ""};
  // Indexed directly by zone, so the order is the zone number: entry 2 is magma. Adding or
  // dropping an entry means changing the range check below.
  static const Theme kZones[] = {
      kMeadow,
      {"forest", {K::blocks, K::gems, K::gemBoxes, K::jumps}, "buildUp_Forest_boss"},
      {"magma", {K::blocks, K::moving, K::spikes, K::gems}, "buildUp_Magma_Boss"},
      {"ice", {K::gems, K::rows, K::gemBoxes, K::jumps}, "buildUp_Ice_Boss"},
      {"temple", {K::blocks, K::rows, K::spikes, K::chasers}, "buildUp_ancient_boss"},
      {"crystal", {K::gemBoxes, K::gems, K::elecWalls}, ""},
      {"omega", {K::elecWalls, K::chasers, K::moving, K::blocks}, "omega_fortress"},
      {"desert", {K::rows, K::jumps, K::spikes, K::gems}, ""},
      {"neon", {K::elecWalls, K::chasers, K::gemBoxes}, ""},
      {"sky", {K::jumps, K::gems, K::moving, K::rows}, ""},
  };
  static const Theme kChallenge{"star", {K::chasers, K::elecWalls, K::moving, K::spikes, K::gemBoxes}, ""};
  if (zone >= 0 && zone <= 9) return kZones[zone];
  // Zone 999 ends up here, and so does any other number outside 0 to 9, negatives included.
  return kChallenge;
}

std::string blockOf(int zone) { return "rr_block_" + themeOf(zone).name; }
std::string floorOf(int zone) { return "floor_" + themeOf(zone).name; }

}  // namespace layoutgen
