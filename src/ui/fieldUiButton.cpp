/*
 * Passes a mouse press on the object to objUiEvt, with the object itself as the argument.
 */
#include "src/ui/fieldUiButton.h"

#include "engine/core/GameObject.h"

namespace game {

void fieldUiButton::onMouseDown() { objUiEvt.invoke(gameObject()); }

void fieldUiButton::reflect(eng::TypeBuilder<fieldUiButton>& b) {
  b.field("objUiEvt", &fieldUiButton::objUiEvt).method("onMouseDown", &fieldUiButton::onMouseDown);
}

}  // namespace game
