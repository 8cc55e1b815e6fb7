/*
 * Collects the template names from the asset folder and combines them with the object names of the
 * game scene into the layout rules the tests check against.
 */
#include "tests/game/stage/ShippedContent.h"

#include <string>

#include "src/stage/SceneObjectNames.h"

namespace game {

LayoutRules::NameSet shippedTemplates() {
  LayoutRules::NameSet names;
  for (const auto& e : std::filesystem::directory_iterator(kShippedAssets / "templates"))
    names.insert(e.path().stem().string());
  return names;
}

LayoutRules shippedRules() {
  SceneObjectNames::NameSet scene = SceneObjectNames::fromFile(kShippedAssets / "scenes" / "game.json");
  for (const char* n : {"Gcont", "MainCamera", "basic"}) scene.insert(n);
  // The lambda holds its own copy of the set, so lookups still work after this function returns.
  return LayoutRules(shippedTemplates(), [scene](std::string_view n) { return scene.count(std::string(n)) > 0; });
}

}  // namespace game
