/*
 * Holds a decibel level for each group in a small table linked by parent index, and turns levels
 * into linear gain. Changing levels through setFloat or reset then tells the audio system to apply
 * them, while groupGain multiplies the gains from a group up to its root.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Log.h"

namespace eng {

AudioMixer& AudioMixer::main() {
  static auto* mixer = new AudioMixer;
  return *mixer;
}

AudioMixer::AudioMixer() {
  // The last value is the parent's index in this list. Master must stay first, because the other
  // groups and the fallback in groupIndex() refer to it as 0.
  groups_ = {{"Master", "master", -1}, {"Music", "musicVol", 0}, {"Sound", "soundVol", 0}};
}

float AudioMixer::decibelsToGain(float decibels) {
  // The negated comparison also sends NaN to silence.
  if (!(decibels > kSilenceDb)) return 0.0f;
  // For example, 20 dB gives 10, 0 dB gives 1 and -20 dB gives 0.1.
  return std::pow(10.0f, std::min(decibels, kMaxDb) / 20.0f);
}

bool AudioMixer::setFloat(std::string_view parameter, float decibels) {
  for (Group& g : groups_) {
    if (g.parameter != parameter) continue;
    // Tested before the clamp, which would let NaN through.
    if (std::isnan(decibels)) {
      log::error("audio mixer: '{}' cannot be set to NaN", parameter);
      return false;
    }
    g.decibels = std::clamp(decibels, kSilenceDb, kMaxDb);
    audio::AudioSystem::instance().applyGains();
    return true;
  }
  log::warnOnce("mixer-param:" + std::string(parameter),
                "audio mixer: no exposed parameter '" + std::string(parameter) + "'");
  return false;
}

bool AudioMixer::getFloat(std::string_view parameter, float& decibels) const {
  for (const Group& g : groups_) {
    if (g.parameter == parameter) {
      decibels = g.decibels;
      return true;
    }
  }
  // An unknown parameter leaves the caller's value untouched.
  return false;
}

std::vector<std::string> AudioMixer::parameters() const {
  std::vector<std::string> out;
  for (const Group& g : groups_) out.push_back(g.parameter);
  return out;
}

void AudioMixer::reset() {
  for (Group& g : groups_) g.decibels = 0;
  audio::AudioSystem::instance().applyGains();
}

int AudioMixer::groupIndex(std::string_view name) const {
  for (size_t i = 0; i < groups_.size(); ++i)
    if (groups_[i].name == name) return static_cast<int>(i);
  log::warnOnce("mixer-group:" + std::string(name),
                "audio mixer: no group '" + std::string(name) + "'; the sound plays through Master");
  return 0;
}

float AudioMixer::groupGain(std::string_view group) const {
  // With Music and Master both at -20 dB, Music gets 0.1 * 0.1 = 0.01; Master's parent of -1 ends
  // the walk.
  float gain = 1.0f;
  for (int i = groupIndex(group); i >= 0; i = groups_[static_cast<size_t>(i)].parent)
    gain *= decibelsToGain(groups_[static_cast<size_t>(i)].decibels);
  return gain;
}

}  // namespace eng
