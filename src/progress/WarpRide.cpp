/*
 * Takes the payment for a warp and sets the ride going by switching on parts of the scene. The two
 * are separate steps: startWarpRide checks no payment, so a caller that charges must stop when
 * payForWarp returns false.
 */
#include "src/progress/WarpRide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/economy/Payment.h"
#include "src/game/SceneAccess.h"
#include "src/game/eventCon.h"
#include "src/marble/MarbleScene.h"

namespace game {
namespace {

constexpr int kWarpSound = 3;
constexpr float kWarpSoundVolume = 0.7f;

}  // namespace

bool payForWarp(int price, eng::GameObject* soundRoot) {
  return economy::pay(price, soundRoot, eng::find("Canvas_warpScene/nenghCoinT"));
}

void startWarpRide(eng::GameObject* soundRoot) {
  // A null sound root costs only the sound; the ride still starts.
  if (soundRoot) marble::playListedClip(soundRoot, "audioCl", "bts", kWarpSound, soundRoot, kWarpSoundVolume);
  if (eng::GameObject* m = eng::findWithTag("marble"))
    if (eng::GameObject* trail = m->child("trail")) trail->setActive(true);
  eng::GameObject* car = eng::find("rr_Car");
  if (eng::GameObject* lines = eng::find("VFX_kel_speedLine"); lines && car)
    lines->transform().setParent(&car->transform(), true);
  // Enabling this component by name is what the ride needs from the car; a missing car is skipped.
  if (eng::Component* mover = scene::componentOf(car, "Kel_mover")) mover->setEnabled(true);
  if (eventCon* ec = eventCon::instance()) {
    // The routine runs on the event controller and not on the pressed button, whose panel is
    // hidden below.
    ec->startRoutine("camChan", ec->camChan());
    ec->warpLved = true;
  }
  if (eng::GameObject* panel = eng::find("difficul")) panel->setActive(false);
}

}  // namespace game
