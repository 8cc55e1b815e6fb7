/*
 * Turns the main mixer's parameters into a JSON object and applies such an object back to it, so
 * reflected properties can read and write the levels.
 */
#include "src/audio/MixerLevels.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace game::mixer {

nlohmann::json levels() {
  // Starts as an object so that a mixer without parameters gives {} and not null.
  nlohmann::json out = nlohmann::json::object();
  const eng::AudioMixer& m = eng::AudioMixer::main();
  for (const std::string& p : m.parameters()) {
    float db = 0;
    if (m.getFloat(p, db)) out[p] = db;
  }
  return out;
}

void setLevels(const nlohmann::json& levels) {
  if (!levels.is_object()) {
    eng::log::error("masterMixer: expected an object of parameter levels, got {}", levels.dump());
    return;
  }
  for (const auto& [name, value] : levels.items()) {
    // A bad entry is skipped alone: {"master": -10, "musicVol": "x"} still sets master to -10 and
    // logs musicVol.
    if (!value.is_number()) {
      eng::log::error("masterMixer: '{}' needs a level in decibels, got {}", name, value.dump());
      continue;
    }
    eng::AudioMixer::main().setFloat(name, value.get<float>());
  }
}

}  // namespace game::mixer
