/*
 * Sets up the collection panel's buttons each time it is enabled, asking economy::ownsSkin about
 * each and loading an icon for those it offers. start only logs the names of the objects below the
 * panel.
 */
#include "src/economy/mbButtons.h"

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "src/economy/SkinShop.h"

namespace game {
namespace {

void logTree(const eng::Transform& t) {
  for (const eng::Transform* c : t.children()) {
    eng::log::info("mbButtons: {}", c->gameObject().name());
    logTree(*c);
  }
}

}  // namespace

void mbButtons::start() { logTree(transform()); }

void mbButtons::onEnable() {
  for (eng::Transform* c : transform().children()) {
    eng::GameObject& button = c->gameObject();
    auto* img = button.getComponent<eng::Image>();
    if (!img) continue;
    const bool original = button.name() == "orgMb";
    // A button "pig" stands for "mb_pig" and so loads "sprite/mbIcons/mb_pig"; children without an
    // image are skipped above.
    const std::string skin = original ? "marble" : "mb_" + button.name();
    // Only skins the player has are offered: the shop is where the others come from.
    if (!economy::ownsSkin(skin)) {
      button.setActive(false);
      continue;
    }
    button.setActive(true);
    img->sprite = eng::Assets::get<eng::Sprite>(std::string(kIconPrefix) + skin);
  }
}

}  // namespace game
