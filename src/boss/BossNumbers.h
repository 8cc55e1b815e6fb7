#pragma once
// The basic boss's arithmetic, apart from the scene so it can be checked by
// table: hit points and coins from its size, toughening by the stage's stars,
// growth on a hit and the walking speed that follows. Whole numbers round
// half to even.

namespace game::bossnum {

// Base hit points and speeds after a mode-10 stage's star value toughened them.
struct Toughness {
  int hp;
  float speed;
  float spd;
};
Toughness toughen(int starValue, Toughness configured);

// Hit points of a boss of local x scale `scaleX` built from base `hp`.
int scaledHitPoints(float scaleX, int hp);
// Coins a boss of that scale drops on the highest stage.
int coinsToDrop(float scaleX);
// Score its defeat adds.
int defeatBonus(float scaleX);
// Damage of a rock striking at `speed` (relative) with rigid-body `mass`.
int rockDamage(float speed, float mass);
// Explosion loudness and shake strength.
float shakeRange(float scaleX);

// The size factor and growth counter after a hit; `shrinkDraw` is the drawn
// 0 or 1, and a boss that has grown three times always shrinks.
struct Growth {
  float size;
  int reco;
};
Growth afterHit(Growth now, float isSize, int shrinkDraw);
// Walking speed for a size factor: whole tenths of the size ratio times `speed`.
float walkSpeed(float size, float isSize, float speed);

}  // namespace game::bossnum
