#include "src/marble/nodragcoin.h"

#include "src/game/eventCon.h"
#include "src/marble/InterfacePress.h"

namespace game {

void nodragcoin::onMouseDown() {
  // A press on a panel over the object never reaches the pad, which would be the one to clear the mark.
  if (pressOnInterface()) return;
  if (eventCon* ec = eventCon::instance()) ec->isPressed = true;
}

}  // namespace game
