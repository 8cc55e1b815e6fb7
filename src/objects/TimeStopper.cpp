/*
 * Freezes time when the overlay is enabled and restores it when disabled. onEnable records the
 * frozen state and zerot it finds, and onDisable reads both back, so the two must run as a pair.
 * The keys and the button both close through clsTstp.
 */
#include "src/objects/TimeStopper.h"

#include <malloc.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "src/game/Gcont.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/game/PlayTimeScale.h"

namespace game {

void TimeStopper::onEnable() {
  eventCon* ec = eventCon::instance();
  const Gcont* gc = Gcont::instance();
  // Both states must be read before the lines below overwrite them, or every close would find a
  // frozen game.
  foundFrozen_ = eng::Time::timeScale() == 0;
  foundZerot_ = ec && ec->zerot;
  if (ec && foundFrozen_) ec->zerot = true;
  eng::Time::setTimeScale(0);
  // Only con_mode -1 skips the save; without a Gcont it still runs.
  if (ec && !(gc && gc->con_mode == -1)) ec->DTsave1();
  // Hand the heap pages the game left free back to the system while it waits.
  malloc_trim(0);
}

void TimeStopper::onDisable() {
  if (foundFrozen_) {
    eng::Time::setTimeScale(0);
  } else {
    resumePlayTimeScale();
  }
  if (eventCon* ec = eventCon::instance()) ec->zerot = foundZerot_;
}

void TimeStopper::update() {
  if (eng::Input::getKeyDown(eng::Key::Space) || eng::Input::getKeyDown(eng::Key::Escape)) clsTstp();
}

void TimeStopper::clsTstp() {
  scene::playUiSound(&transform().root()->gameObject(), "bt2");
  gameObject().setActive(false);
}

void TimeStopper::reflect(eng::TypeBuilder<TimeStopper>& b) { b.method("clsTstp", &TimeStopper::clsTstp); }

}  // namespace game
