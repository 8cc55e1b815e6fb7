#pragma once
// A floor switch: pressed by an object of the wanted tag, it drops its target
// (a sibling whose rigid body stops being kinematic) and later resets, by
// itself or together with every other switch once all are down.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class GameObject;
}

namespace game {

class set_button final : public eng::Component {
public:
  eng::Ref<eng::AudioClip> clk;
  bool pushed = false;
  bool useTrigger = false;
  std::string tg;
  bool reSpownTg = false;
  std::string btPlayer = "marble";
  bool iskineToFalse = true;
  bool usedKineToFalse = false;
  bool reReady = false;
  bool reReadyLast = false;
  float reReadyT = 3;
  eng::Ref<eng::GameObject> buttonCap;
  eng::Vec3 buttonNormal{0, 0, 0};
  eng::Vec3 buttonPushed{0, 0, 0};
  eng::Ref<eng::GameObject> Tg;
  eng::Vec3 TgPosi{0, 0, 0};
  eng::Quat TgRote{1, 0, 0, 0};

  void start() override;
  void onCollisionEnter(const eng::Collision& c) override;
  void onTriggerEnter(eng::Collider& other) override;

  void onColTriAll(eng::GameObject* presser);

  eng::Routine rrd();
  eng::Routine rrdL();

  static void reflect(eng::TypeBuilder<set_button>& b);

private:
  // Puts this switch back up, as both resets do.
  void reset();
  void click();
  // The switch's parent, where its target lives; logged once when missing.
  eng::Transform* home();
};

}  // namespace game
