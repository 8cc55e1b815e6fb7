#pragma once
// The shipped content that layout and template tests check against.
#include <filesystem>

#include "src/stage/LayoutRules.h"

namespace game {

inline const std::filesystem::path kShippedAssets = std::filesystem::path(GLINTRUN_SOURCE_DIR) / "assets";

// Names of every shipped template.
LayoutRules::NameSet shippedTemplates();
// Layout rules over the shipped templates and the game scene's objects.
LayoutRules shippedRules();

}  // namespace game
