#pragma once
// Every zone boss and boss minion: the scene object's name picks the step
// routine that drives its fight, and its level (how often a boss of that name
// was beaten, kept in the settings store under the name) makes it tougher.
// Minions sit on physics layer 15: they never level up and never end the stage.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
class Rigidbody;
class Transform;
}  // namespace eng

namespace game {

class hpBar;

class buildUp_boss final : public eng::Component {
public:
  static constexpr int kMinionLayer = 15;

  int hp = 15;
  float speed = 0.2f;
  float rotateSpd = 20;
  float attckSpd = 5;
  int lv = 0;
  std::string echboss;
  eng::Ref<eng::GameObject> weapon;
  eng::Vec3 weaponPosi{0, 0, 0};
  eng::Ref<eng::GameObject> piece;
  bool noDamage = false;
  float spd = 0.2f;
  eng::Ref<eng::GameObject> basi;
  bool rechecked = false;
  eng::Ref<eng::AudioClip> slash;
  eng::Ref<hpBar> hpb;
  bool angry = false;
  bool workok = true;
  eng::Vec3 tg{0, 0, 0};
  int dur = 3;
  float vRange = 0;
  bool useChildCol = false;
  eng::Ref<eng::Transform> hpB;
  bool lavaManTrg = false;
  float rushSpd = 2;
  eng::Ref<eng::GameObject> omghd;
  bool omegalive = true;
  bool hdrotaok = false;
  bool rotaok = true;

  void start() override;
  void onCollisionEnter(const eng::Collision& c) override;
  void onTriggerEnter(eng::Collider& other) override;

  void hited(int dmg);
  void rigCamShake(float time);

  eng::Routine buildUp_Forest_boss();
  eng::Routine buildUp_Ice_Boss();
  eng::Routine buildUp_Magma_Boss();
  eng::Routine buildUp_ancient_boss();
  eng::Routine buildUp_ancient_statue();
  eng::Routine omega_alien();

  eng::Routine work();
  eng::Routine recheck();
  eng::Routine stnrtt();
  eng::Routine regoo();
  eng::Routine invo();
  eng::Routine forest_attack();
  eng::Routine attackFromAni();
  eng::Routine moveTgPosi();
  eng::Routine pong();

  void off();
  eng::Routine sprdoff();
  eng::Routine rtg();
  eng::Routine cover();
  void noDamageQuit();
  void magmaTlDeath();
  void attackFromAniTp();
  eng::Routine ancient_appealGo();

  eng::Routine outNin();
  eng::Routine omghdcon();
  eng::Routine omegaHd();
  eng::Routine omegaMissile();
  eng::Routine hittedNnoCol();

  static void reflect(eng::TypeBuilder<buildUp_boss>& b);

private:
  bool isMinion() const;
  bool named(const char* name) const;
  void trigger(const char* name);
  void restart(const char* routine);
  // The marble's position when there is a marble; `tg` stays otherwise.
  void aimAtMarble();
  eng::Rigidbody* body() const;
  // Where coins fall from and the blast shows for this boss.
  eng::Vec3 barPosition() const;
  void setCollidersEnabled(bool on);
  // The fallen alien's fortress goes grey and its elevators stop.
  void shutDownFortress();
};

}  // namespace game
