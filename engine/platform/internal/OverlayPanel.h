#pragma once
// The stand-ins' own screens (the video, the consent form, the games
// service's lists) are plain interface trees over everything else, built in
// code so they need nothing from the game's content.
#include <string>

#include "engine/core/Math.h"

namespace eng {
class GameObject;
}

namespace eng::overlay {

// A full-screen canvas above every game canvas, darkened behind its content.
GameObject* makePanel(const std::string& name);
// A line of text centred at `at` (reference units from the panel's centre).
GameObject* addLabel(GameObject& parent, const std::string& name, const std::string& text, Vec2 at,
                     float fontSize = 48);
// A button whose click calls "Component.method" on `target`.
GameObject* addButton(GameObject& parent, const std::string& name, const std::string& label, Vec2 at,
                      GameObject& target, const std::string& componentMethod);

}  // namespace eng::overlay
