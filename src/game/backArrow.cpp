/*
 * Hands the arrow's press to Gcont, and does nothing without one.
 */
#include "src/game/backArrow.h"

#include "src/game/Gcont.h"

namespace game {

void backArrow::bar() {
  if (Gcont* gc = Gcont::instance()) gc->backArw();
}

void backArrow::reflect(eng::TypeBuilder<backArrow>& b) { b.method("bar", &backArrow::bar); }

}  // namespace game
