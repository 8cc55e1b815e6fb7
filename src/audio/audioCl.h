#pragma once
// The shared interface clip set on the root canvases, the stage root, the
// main camera and the coin: interface code plays these as one-shots through
// its root object's audio source.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace game {

class audioCl final : public eng::Component {
public:
  eng::Ref<eng::AudioClip> bt1;  // an ordinary button press
  eng::Ref<eng::AudioClip> bt2;  // closing or backing out of a panel
  eng::Ref<eng::AudioClip> bt3;  // restart
  eng::Ref<eng::AudioClip> bt4;  // a lock opens
  eng::Ref<eng::AudioClip> bt5;  // the run's electric wall
  // Paid, coins short, marble bought, warp started.
  std::vector<eng::Ref<eng::AudioClip>> bts;

  static void reflect(eng::TypeBuilder<audioCl>& b);
};

}  // namespace game
