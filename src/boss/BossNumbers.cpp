/*
 * Pure formulas for boss strength, rewards and size, with no state; whole-number results are
 * rounded by roundHalfEven, which takes 2.5 to 2 and 3.5 to 4.
 */
#include "src/boss/BossNumbers.h"

#include <algorithm>

#include "engine/core/Numbers.h"

namespace game::bossnum {

Toughness toughen(int starValue, Toughness configured) {
  if (starValue == 1) return {4, configured.speed + 0.07f, configured.spd};
  // The first value is replaced, while the speeds are raised from the configured ones. A star
  // value of 0 or less changes nothing.
  if (starValue > 1) return {5, configured.speed + 0.07f, configured.spd + 0.1f};
  return configured;
}

// A scale of 0.22 with hp 5 gives 11.
int scaledHitPoints(float scaleX, int hp) { return eng::roundHalfEven(scaleX * 10.0f * static_cast<float>(hp)); }

int coinsToDrop(float scaleX) { return eng::roundHalfEven(scaleX * 30.0f); }

int defeatBonus(float scaleX) { return eng::roundHalfEven(scaleX * 100.0f); }

int rockDamage(float speed, float mass) { return eng::roundHalfEven(speed * mass * 0.2f); }

float shakeRange(float scaleX) { return std::min(1.0f, scaleX / 0.22f); }

Growth afterHit(Growth now, float isSize, int shrinkDraw) {
  // More than two net growths force a shrink, never below isSize. From size 1, isSize 1 and reco
  // 0, growth gives 1.6, 2.2 and 2.8; the next hit shrinks to 2.2.
  if (shrinkDraw == 1 || now.reco > 2) return {std::max(isSize, now.size - 0.6f * isSize), now.reco - 1};
  return {now.size + 0.6f * isSize, now.reco + 1};
}

float walkSpeed(float size, float isSize, float speed) {
  // The size ratio is rounded to tenths, and isSize must not be 0. Size 1.6, isSize 1 and speed
  // 0.5 give 0.8.
  return static_cast<float>(eng::roundHalfEven(size / isSize * 10.0f)) * speed * 0.1f;
}

}  // namespace game::bossnum
