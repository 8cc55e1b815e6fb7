#pragma once
// The master sound switch in the settings box: its image "hpBoxImg" shows
// whether sound is on, a press flips it, mutes or restores the master group
// and stores the choice under "sox".
#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Sprite.h"

namespace game {

class buttonSoundOx final : public eng::Component {
public:
  eng::Ref<eng::Sprite> block;   // shown while sound is on
  eng::Ref<eng::Sprite> Pblock;  // shown while it is off
  eng::Ref<eng::AudioClip> click;

  void onEnable() override;
  void check();

  static void reflect(eng::TypeBuilder<buttonSoundOx>& b);

private:
  void show(const eng::Ref<eng::Sprite>& sprite);
};

}  // namespace game
