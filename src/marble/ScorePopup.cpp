/*
 * Ages the popup by unscaled time, which drives both the climb and the fade of its texts until it
 * destroys its own object.
 */
#include "src/marble/ScorePopup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

namespace game {

void ScorePopup::update() {
  const float dt = eng::Time::unscaledDeltaTime();
  age_ += dt;
  transform().setPosition(transform().position() + eng::Vec3(0, riseSpeed * dt, 0));
  // At age 0.25 of a 1 s lifetime alpha is 0.75; a zero lifetime skips the division and gives 0.
  const float alpha = lifetime > 0 ? std::clamp(1 - age_ / lifetime, 0.0f, 1.0f) : 0.0f;
  for (auto* text : gameObject().getComponentsInChildren<eng::Text>()) text->color.a = alpha;
  if (age_ >= lifetime) eng::destroy(&gameObject());
}

void ScorePopup::reflect(eng::TypeBuilder<ScorePopup>& b) {
  b.field("riseSpeed", &ScorePopup::riseSpeed).field("lifetime", &ScorePopup::lifetime);
}

}  // namespace game
