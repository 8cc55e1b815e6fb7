#pragma once
// The shop's and the collection's skin icons, painted until the game ships
// artwork: a marble in the skin's body colour with a band of its second
// colour, one sprite per skin resource name ("marble", "mb_pig", ...).
#include <memory>
#include <string_view>

#include "engine/ui/Sprite.h"

namespace game {

// Null for a name that is not a skin.
std::unique_ptr<eng::Sprite> skinIcon(std::string_view skin);

// Lets sprites named like skins load as their icons; every other name loads
// as before.
void installSkinIcons();

}  // namespace game
