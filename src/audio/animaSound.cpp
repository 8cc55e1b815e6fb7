/*
 * Plays a clip with the volume at the same index through the object's own audio source. Animation
 * events reach playListed() through the ado methods, and a trigger contact reaches it with index
 * 0. The three useTrg flags choose what a contact does.
 */
#include "src/audio/animaSound.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {
namespace {
// The trigger the scene's animators are wired to fire by number.
constexpr int kTriggerId = 1;
}  // namespace

void animaSound::start() { adss = getComponent<eng::AudioSource>(); }

void animaSound::playListed(size_t index) {
  // Both lists must reach the index: with three clips and two volumes, index 2 warns and plays
  // nothing. The warning key joins object name and index, so each pair has its own. A null clip or
  // missing source is passed over silently.
  if (index >= ados.size() || index >= vols.size()) {
    eng::log::warnOnce("animaSound:" + name() + std::to_string(index),
                       "animaSound on '" + name() + "': no clip and volume at index " + std::to_string(index));
    return;
  }
  if (eng::AudioSource* s = adss.get(); s && ados[index]) s->playOneShot(ados[index].get(), vols[index]);
}

void animaSound::onTriggerEnter(eng::Collider&) {
  if (useTrg_PlayAni) {
    if (auto* animator = getComponent<eng::Animator>()) {
      animator->setEnabled(true);
      // The animator is enabled before its trigger is set. This flag has no effect unless
      // useTrg_PlayAni is on too.
      if (useTrg_setTrg) animator->setTrigger(kTriggerId);
    }
  }
  if (useTrg_PlaySound) playListed(0);
}

void animaSound::reflect(eng::TypeBuilder<animaSound>& b) {
  b.field("ados", &animaSound::ados)
      .field("vols", &animaSound::vols)
      .field("adss", &animaSound::adss)
      .field("useTrg_PlayAni", &animaSound::useTrg_PlayAni)
      .field("useTrg_setTrg", &animaSound::useTrg_setTrg)
      .field("useTrg_PlaySound", &animaSound::useTrg_PlaySound)
      .method("ado0", &animaSound::ado0)
      .method("ado1", &animaSound::ado1)
      .method("ado2", &animaSound::ado2)
      .method("ado3", &animaSound::ado3)
      .method("ado4", &animaSound::ado4)
      .method("ado5", &animaSound::ado5)
      .method("ado6", &animaSound::ado6)
      .method("ado7", &animaSound::ado7);
}

}  // namespace game
