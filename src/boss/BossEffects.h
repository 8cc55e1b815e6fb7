#pragma once
// What every boss's defeat and explosions do to the scene: the big-bang effect
// pulled a little towards the camera, particle sizes scaled to the boss, the
// camera shake, dropped coins and the score bonus.
#include "engine/core/Math.h"

namespace eng {
class GameObject;
class Transform;
struct Collision;
}  // namespace eng

namespace game::bossfx {

inline constexpr const char* kBigBang = "eft_BigBang";

// `at` moved a tenth of the way towards the main camera, so the blast is not hidden inside the boss.
eng::Vec3 towardsCamera(eng::Vec3 at);
// Multiplies the start size of every particle system in `effect` and below.
void scaleParticles(eng::GameObject* effect, float factor);
// The big bang under "basic", its particles scaled by `sizeFactor`; null without the template.
eng::GameObject* bigBang(eng::Vec3 at, eng::Quat rotation, float sizeFactor = 1);
// Plays the effect's own sound at `volume`.
void playEffectSound(eng::GameObject* effect, float volume);
void shakeMainCamera(float strength);

// One coin thrown up from `at` under "basic", its collider off; it comes to
// rest on the scenery it falls onto.
struct CoinDrop {
  bool onCoinLayer = true;
  float volume = 0.5f;
};
eng::GameObject* dropCoin(eng::Vec3 at, CoinDrop how);

// Adds `bonus` to the score (shown at once) and to the total score.
void addDefeatScore(int bonus);

// The contacts every boss answers alike: the clear target's blast with a camera
// shake of `shake`, a spike smashed into pieces, and a rock, whose damage (by
// its speed and mass) the boss takes itself.
struct SharedContact {
  enum class Kind { None, Answered, Rock } kind = Kind::None;
  int rockDamage = 0;
};
SharedContact answerSharedContact(const eng::Collision& c, const eng::Transform& boss, float shake);

}  // namespace game::bossfx
