#pragma once
// A skin with its own hit sounds (the pig grunts): when the marble starts,
// one of them, drawn at random, becomes the sound of its ordinary hits.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Reflection.h"

namespace game {

class oinks final : public eng::Component {
public:
  std::vector<eng::Ref<eng::AudioClip>> sounds;

  void start() override;

  static void reflect(eng::TypeBuilder<oinks>& b) { b.field("sounds", &oinks::sounds); }
};

}  // namespace game
