#pragma once
// The buttons under "chanMbPosiBt" after a continue: step the continued
// marble through the recent rest positions, skipping unrecorded ones.
#include "engine/core/Reflection.h"

namespace eng {
class AudioSource;
class Transform;
}  // namespace eng

namespace game {

class spawnPosiSel final : public eng::Component {
public:
  eng::Ref<eng::Transform> cvs;
  eng::Ref<eng::AudioSource> asc;
  int n = 0;
  int nl = 0;

  void start() override;
  void prev();
  void next();

  static void reflect(eng::TypeBuilder<spawnPosiSel>& b);

private:
  void moveMarble();
};

}  // namespace game
