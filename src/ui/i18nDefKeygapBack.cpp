/*
 * Saves the keygap of the I18NText beside it in awake, then writes it back on each activation and
 * calls updt to show it.
 */
#include "src/ui/i18nDefKeygapBack.h"

#include "engine/core/GameObject.h"
#include "src/ui/I18NText.h"

namespace game {

void i18nDefKeygapBack::awake() {
  if (auto* text = gameObject().getComponent<I18NText>()) defKeygap = text->keygap;
}

void i18nDefKeygapBack::onEnable() {
  auto* text = gameObject().getComponent<I18NText>();
  if (!text) return;
  text->keygap = defKeygap;
  text->updt();
}

void i18nDefKeygapBack::reflect(eng::TypeBuilder<i18nDefKeygapBack>& b) {
  b.field("defKeygap", &i18nDefKeygapBack::defKeygap);
}

}  // namespace game
