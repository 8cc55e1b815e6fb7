/*
 * Passes slider levels to the mixer's music and sound parameters after limiting them in
 * decibelsFor(), and exposes the whole mixer as one property.
 */
#include "src/audio/audioSlider.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "src/audio/MixerLevels.h"

namespace game {

float audioSlider::decibelsFor(float level) {
  // The negated test also catches NaN, for which every comparison is false. So -24 stays -24,
  // -24.5 mutes, and 3 is capped to 0.
  if (!(level >= kMuteBelow)) return eng::AudioMixer::kSilenceDb;
  return std::min(level, 0.0f);
}

void audioSlider::musicVol(float level) { eng::AudioMixer::main().setFloat("musicVol", decibelsFor(level)); }

void audioSlider::soundVol(float level) { eng::AudioMixer::main().setFloat("soundVol", decibelsFor(level)); }

void audioSlider::reflect(eng::TypeBuilder<audioSlider>& b) {
  b.property(
       "masterMixer", [](const audioSlider&) { return mixer::levels(); },
       [](audioSlider&, const nlohmann::json& levels) { mixer::setLevels(levels); })
      .method("musicVol", &audioSlider::musicVol)
      .method("soundVol", &audioSlider::soundVol);
}

}  // namespace game
