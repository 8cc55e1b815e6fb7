#pragma once
// Sounds fired by animation events (ado0..ado7: clip i at volume i) and by
// anything entering the object's trigger volume, which may also wake the
// object's animator.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Reflection.h"

namespace game {

class animaSound final : public eng::Component {
public:
  std::vector<eng::Ref<eng::AudioClip>> ados;
  std::vector<float> vols;  // one per clip
  eng::Ref<eng::AudioSource> adss;
  bool useTrg_PlayAni = false;
  bool useTrg_setTrg = false;
  bool useTrg_PlaySound = false;

  void start() override;
  void onTriggerEnter(eng::Collider& other) override;

  void ado0() { playListed(0); }
  void ado1() { playListed(1); }
  void ado2() { playListed(2); }
  void ado3() { playListed(3); }
  void ado4() { playListed(4); }
  void ado5() { playListed(5); }
  void ado6() { playListed(6); }
  void ado7() { playListed(7); }

  static void reflect(eng::TypeBuilder<animaSound>& b);

private:
  void playListed(size_t index);
};

}  // namespace game
