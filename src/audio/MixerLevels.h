#pragma once
// The game's mixer as the settings handlers expose it (their `masterMixer`):
// every exposed parameter with its level in decibels, {"master": 0, ...}.
#include <nlohmann/json.hpp>

namespace game::mixer {

nlohmann::json levels();
// Sets each named parameter to its number; anything else is logged and left.
void setLevels(const nlohmann::json& levels);

}  // namespace game::mixer
