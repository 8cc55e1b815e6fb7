#include "src/objects/Kel_mover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {

void Kel_mover::start() { startRoutine("transGo", transGo()); }

eng::Routine Kel_mover::transGo() {
  // Chosen once: a target destroyed later ends the drive rather than moving the mover itself.
  const eng::Ref<eng::GameObject> moved = tg ? tg.get() : &gameObject();
  while (moved) {
    moved->transform().translate(direction * eng::Time::deltaTime(), eng::Space::Self);
    co_await eng::waitNextFrame();
  }
}

void Kel_mover::reflect(eng::TypeBuilder<Kel_mover>& b) {
  b.field("direction", &Kel_mover::direction).field("tg", &Kel_mover::tg).method("transGo", &Kel_mover::transGo);
}

}  // namespace game
