#pragma once
// How a zone boss grows with the number of times it has been beaten (its
// stored level) and what its defeat is worth: kept apart from the scene so
// the arithmetic can be checked by table.

namespace game::zonelevel {

struct Strength {
  int hp;
  float speed;
  float rotateSpd;
  float attckSpd;
};

// The configured base values grown by `lv`; attack pauses never go below 0.
Strength grown(Strength base, int lv);

// Score bonus of a defeat for a boss of local x scale `scaleX`.
int defeatBonus(float scaleX);

// Explosion loudness: full at the standard scale 0.22 and above.
float loudness(float scaleX);

// Size factor of the defeat blast's particles.
float blastSize(const char* bossName, float scaleX);

}  // namespace game::zonelevel
