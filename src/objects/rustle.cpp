/*
 * Plays a sound and triggers an animation on contact with any collider; an object lacking either
 * component simply skips that part.
 */
#include "src/objects/rustle.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace game {

void rustle::onTriggerEnter(eng::Collider&) {
  if (auto* source = gameObject().getComponent<eng::AudioSource>()) source->play();
  if (auto* anim = gameObject().getComponent<eng::Animator>()) anim->setTrigger("rustle");
}

void rustle::reflect(eng::TypeBuilder<rustle>&) {}

}  // namespace game
