/*
 * Registers the car as the touch pad's target at start, and switches its animator off when stopAni
 * is called. If the car is parked at that point, a routine waits a second and hides the trail,
 * provided the car is still parked.
 */
#include "src/objects/Rr_Car.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "src/marble/MarbleScene.h"
#include "src/marble/camTouchCon.h"
#include "src/objects/Kel_mover.h"

namespace game {
namespace {

constexpr double kTrailOffSeconds = 1;

camTouchCon* touchPad() {
  eng::GameObject* pad = eng::find("camTouchCon");
  return pad ? pad->getComponent<camTouchCon>() : nullptr;
}

// The car stands still on the title: neither the pad nor its own mover drives it.
bool carParked() {
  const camTouchCon* pad = touchPad();
  // Without a pad the car does not count as parked, so the trail stays. A missing car or mover
  // does not prevent parking.
  if (!pad || pad->rrCarSpd != 0) return false;
  const eng::GameObject* car = eng::find("rr_Car");
  const Kel_mover* mover = car ? car->getComponent<Kel_mover>() : nullptr;
  return !(mover && mover->isActiveAndEnabled());
}

}  // namespace

void Rr_Car::start() {
  if (camTouchCon* pad = touchPad()) pad->playerTg = &gameObject();
}

void Rr_Car::stopAni() {
  marble::setAnimatorEnabled(&gameObject(), false);
  if (carParked()) startRoutine("dly", dly());
}

eng::Routine Rr_Car::dly() {
  co_await eng::waitRealSeconds(kTrailOffSeconds);
  // Asked again because the car may have been set moving during the wait.
  if (!carParked()) co_return;
  if (eng::GameObject* trail = eng::find("trail")) trail->setActive(false);
}

void Rr_Car::reflect(eng::TypeBuilder<Rr_Car>& b) {
  b.method("stopAni", &Rr_Car::stopAni).method("dly", &Rr_Car::dly);
}

}  // namespace game
