/*
 * A one-shot trigger: when the marble enters, it plays a sound, puts the wall template in its own
 * place and destroys itself.
 */
#include "src/stage/rr_elecWallLoader.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/audio/audioCl.h"

namespace game {

void rr_elecWallLoader::onTriggerEnter(eng::Collider& other) {
  if (other.gameObject().tag() != "marble") return;
  if (eng::GameObject* cam = eng::findWithTag("MainCamera")) {
    auto* clips = cam->getComponent<audioCl>();
    auto* source = cam->getComponent<eng::AudioSource>();
    // Played from the camera's source, since this object is destroyed at the end of the call.
    if (clips && source && clips->bt5) source->playOneShot(clips->bt5, 1.0f);
  }
  if (const eng::GameObject* wall = eng::Templates::find(kWall)) {
    eng::GameObject* basic = eng::find("basic");
    // The wall takes the trigger's position and rotation, and has no parent when "basic" is
    // absent.
    eng::instantiate(*wall, transform().position(), transform().rotation(), basic ? &basic->transform() : nullptr);
  }
  eng::destroy(&gameObject());
}

void rr_elecWallLoader::reflect(eng::TypeBuilder<rr_elecWallLoader>&) {}

}  // namespace game
