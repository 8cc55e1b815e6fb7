#pragma once
// The marble: what it does when it appears (its launcher, its barrier) and
// everything its contacts decide — score, counted hits that clear a stage,
// broken blocks, hurt bosses, collected gems, the end of the attempt and the
// marble's own breaking. The same component sits on waiting marbles ("marble"),
// shot marbles ("ball"), marble-like pieces ("marbleBlk") and the run's rider.
// Its timed states (invincibility, barrier, slow-down, outline fade) are step
// routines that contacts, the launcher and rewards start by name.
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
}

namespace game {

class balls final : public eng::Component {
public:
  static constexpr int kMarbleLayer = 8;
  static constexpr int kWaterLayer = 4;

  eng::Ref<eng::AudioClip> tac;
  eng::Ref<eng::AudioClip> tuk;
  eng::Ref<eng::AudioClip> took;
  eng::Ref<eng::AudioClip> tookSpecial;
  bool crashSound = true;
  bool veloVol = true;
  float vol = 0;
  float sEftVol = 1;
  int p = 0;
  bool touchMb = true;
  bool invin = false;
  bool heavy = false;
  int dmgM = 1;
  int invinGem = 0;
  // Speed above which a stage-mode-11 marble is invincible; -1 while a timed
  // invincibility holds, so any speed exceeds it.
  float veloPowf = 3;
  // Car speed factor while a block slows the run down.
  float slowdown = 0.5f;
  eng::Ref<eng::Text> cointxt;
  eng::Ref<eng::GameObject> bs;
  eng::Ref<eng::GameObject> gcont;
  eng::Ref<eng::Component> ctc;
  eng::Ref<eng::GameObject> extraParticleExplosion;
  eng::Ref<eng::GameObject> balltg;

  void awake() override;
  void start() override;
  void onCollisionEnter(const eng::Collision& c) override;
  void onTriggerEnter(eng::Collider& other) override;

  void fireTookSnd();
  void scrup();
  // The follow camera its trigger asks for.
  eng::Routine evtcTrg_fallow();

  eng::Routine velopow();
  eng::Routine instInvin(float dtime);
  // Gem invincibility of the challenge zone: a warning at 25 s, the end at 30 s.
  eng::Routine invinOff();
  void barrieron();
  // The barrier took the fatal hit: it breaks and the marble blinks untouchable.
  eng::Routine barrierEft();
  eng::Routine rrCarStNgo();
  eng::Routine deoutl();
  eng::Routine reoutl();
  void crrst();
  void rr_crrst();
  void crack();

  static void reflect(eng::TypeBuilder<balls>& b);

private:
  bool inPlay() const;
  // A counted hit: the popup with `points` and one more towards the clear.
  void countedPopup(int points);
  void popup(int points) const;
  // Score added straight to the counters (the end marker and the hole).
  void addScore(int points) const;
  bool hasBarrier() const;
  // A fatal touch of an enemy: the clear is blocked and a won boss stage loses ground.
  void markCrack() const;
  void gemCollected(eng::GameObject& gem);
  void bossContact(eng::GameObject& boss, eng::Vec3 point);
  void loseAttemptCoins();
  std::optional<float> carSpeed() const;
  void setCarSpeed(float speed) const;
  void endGemInvincibility();
  void playRootClip(size_t index) const;
};

}  // namespace game
