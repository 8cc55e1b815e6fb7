#include "src/objects/speedLine.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace game {

void speedLine::start() {
  eng::GameObject* car = eng::find("rr_Car");
  if (!car) return;
  rrCar = car;
  startRoutine("flw", flw());
}

eng::Routine speedLine::flw() {
  for (;;) {
    co_await eng::waitEndOfFrame();
    // After the frame's movement, so the effect never lags a frame behind the car.
    if (rrCar) transform().setPosition({0, 0, rrCar->transform().position().z});
  }
}

void speedLine::reflect(eng::TypeBuilder<speedLine>& b) {
  b.field("rrCar", &speedLine::rrCar).method("flw", &speedLine::flw);
}

}  // namespace game
