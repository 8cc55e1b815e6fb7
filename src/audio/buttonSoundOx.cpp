/*
 * Keeps the sound switch's picture, the shared state in eventCon, the mixer's master level and the
 * saved preference in step. onEnable() brings the picture and sndCheck into line with the stored
 * word, while check() flips the state and updates all of them. The word in soundOx is "on" or
 * "off", and sndCheck is the same state as a flag.
 */
#include "src/audio/buttonSoundOx.h"

#include "engine/audio/AudioMixer.h"
#include "src/audio/MixerLevels.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "src/game/PrefKeys.h"
#include "src/game/eventCon.h"

namespace game {

void buttonSoundOx::show(const eng::Ref<eng::Sprite>& sprite) {
  eng::GameObject* img = gameObject().child("hpBoxImg");
  // Without the child or its image the switch still works; just the picture is not updated.
  if (auto* image = img ? img->getComponent<eng::Image>() : nullptr) image->sprite = sprite;
}

void buttonSoundOx::onEnable() {
  eventCon* ec = eventCon::instance();
  if (!ec) return;
  // Any other word leaves picture and flag as they were. The mixer is not touched here; check()
  // sets it.
  if (ec->soundOx == "on") {
    show(block);
    ec->sndCheck = true;
  } else if (ec->soundOx == "off") {
    show(Pblock);
    ec->sndCheck = false;
  }
}

void buttonSoundOx::check() {
  if (auto* source = transform().root()->gameObject().getComponent<eng::AudioSource>(); source && click)
    source->playOneShot(click.get());
  // Without an eventCon a press plays its click and changes nothing.
  eventCon* ec = eventCon::instance();
  if (!ec) return;
  // Flipped first, as every step below follows from the new value. From on, a press shows Pblock,
  // drops master to kSilenceDb and stores "off"; the next press shows block, sets 0 dB and stores
  // "on".
  ec->sndCheck = !ec->sndCheck;
  show(ec->sndCheck ? block : Pblock);
  eng::AudioMixer::main().setFloat("master", ec->sndCheck ? 0.0f : eng::AudioMixer::kSilenceDb);
  ec->soundOx = ec->sndCheck ? "on" : "off";
  eng::playerPrefs().setString(prefs::kSox, ec->soundOx);
}

void buttonSoundOx::reflect(eng::TypeBuilder<buttonSoundOx>& b) {
  b.field("block", &buttonSoundOx::block)
      .field("Pblock", &buttonSoundOx::Pblock)
      .field("click", &buttonSoundOx::click)
      .property(
          "masterMixer", [](const buttonSoundOx&) { return mixer::levels(); },
          [](buttonSoundOx&, const nlohmann::json& levels) { mixer::setLevels(levels); })
      .method("check", &buttonSoundOx::check);
}

}  // namespace game
