/*
 * Replaces tac on the same object's balls component with a random entry of sounds; an empty list
 * or no balls component leaves it unchanged.
 */
#include "src/marble/oinks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "src/marble/balls.h"

namespace game {

void oinks::start() {
  if (sounds.empty()) return;
  balls* marble = gameObject().getComponent<balls>();
  if (!marble) return;
  const int last = static_cast<int>(sounds.size()) - 1;
  marble->tac = sounds[static_cast<size_t>(eng::Random::global().rangeInclusive(0, last))];
}

}  // namespace game
