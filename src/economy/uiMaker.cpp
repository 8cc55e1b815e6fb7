/*
 * Clones the shop's entry template for each icon, and sets the clone's name, picture, price and
 * title key before activating it. The icon's asset name becomes the entry's name, and
 * iapBojoCoinMb on the button below reads its skin from there, so icons have to be named like
 * skins.
 */
#include "src/economy/uiMaker.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "src/economy/iapBojoCoinMb.h"
#include "src/game/SceneAccess.h"

namespace game {

void uiMaker::awake() {
  // One pass per template, as the scene's single entry template expects.
  for (size_t pass = 0; pass < product.size(); ++pass) {
    const eng::GameObject* t = product.back().get();
    if (!t) break;
    for (size_t j = 0; j < icons.size(); ++j) {
      // Skipping an empty slot leaves j in step with the price list, so later icons keep their own
      // prices.
      if (!icons[j]) continue;
      eng::GameObject* e = eng::instantiate(*t, t->transform().parent());
      e->setName(icons[j]->assetName());
      eng::GameObject* button = e->child("Purchase Button");
      if (!button) {
        eng::log::error("uiMaker: entry template '{}' has no 'Purchase Button'", t->name());
        continue;
      }
      if (auto* img = button->getComponent<eng::Image>()) img->sprite = icons[j];
      // Icons beyond the end of the price list cost 0 coins.
      if (auto* entry = button->getComponent<iapBojoCoinMb>()) entry->reqCoin = j < price.size() ? price[j] : 0;
      // The entry is still hidden: its text takes the key when it first shows.
      scene::setField(button->child("title"), "I18NText", "keygap", "^" + e->name() + "Na");
      e->setActive(true);
    }
  }
}

void uiMaker::reflect(eng::TypeBuilder<uiMaker>& b) {
  b.field("product", &uiMaker::product)
      .field("icons", &uiMaker::icons)
      .field("price", &uiMaker::price)
      .field("onlyHave", &uiMaker::onlyHave);
}

}  // namespace game
