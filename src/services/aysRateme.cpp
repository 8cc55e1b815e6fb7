/*
 * Resets the rating box whenever it is enabled, showing both answer buttons again and restoring
 * the first question's text key, which is written only if it differs.
 */
#include "src/services/aysRateme.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/game/SceneAccess.h"

namespace game {

void aysRateme::onEnable() {
  for (const char* answer : {"ye", "no"})
    if (eng::GameObject* button = gameObject().child(answer)) button->setActive(true);
  rmt = eng::find("ratemepop/ratemeText");
  if (rmt && scene::textKeyOf(rmt.get()) != kLikeKey) scene::setTextKey(rmt.get(), kLikeKey);
}

void aysRateme::reflect(eng::TypeBuilder<aysRateme>& b) { b.field("rmt", &aysRateme::rmt); }

}  // namespace game
