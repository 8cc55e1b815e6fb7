#pragma once
// The basic boss: a heavy walker that marches at the launcher, turns to face
// it now and then, rights itself when knocked over, loses hit points to the
// marble and to rocks, and on defeat explodes, drops coins and scores. Its
// waits run in real time; its steps move by scaled frame time, so it stands
// still in a frozen game while its timers run on.
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
class Rigidbody;
}  // namespace eng

namespace game {

class hpBar;

class boss final : public eng::Component {
public:
  int hp = 3;
  bool robobrickmode = false;
  eng::Ref<hpBar> hpb;
  bool workok = true;
  eng::Vec3 tg{0, 0, 0};
  float speed = 0.2f;
  float isSize = 0;
  float size = 0;
  int dur = 0;
  bool angry = false;
  eng::Ref<eng::GameObject> basi;
  float vRange = 0;
  bool rchek = false;
  bool down = false;
  float spd = 0.2f;
  float ooo = 80;
  int reco = 0;
  bool rotaok = false;

  void start() override;
  void onCollisionEnter(const eng::Collision& c) override;
  void onTriggerEnter(eng::Collider& other) override;
  void onDestroy() override;

  void hited(int dmg);

  eng::Routine work();
  eng::Routine stnrtt();
  eng::Routine regoo();
  eng::Routine invo();
  eng::Routine recheck();
  eng::Routine pong();

  static void reflect(eng::TypeBuilder<boss>& b);

private:
  void turnUprightBy(float degrees);
  void trigger(const char* name);
  eng::Rigidbody* body() const;
};

}  // namespace game
