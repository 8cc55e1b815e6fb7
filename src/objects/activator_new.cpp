/*
 * Reacts to the marble entering the trigger in two independent steps: activeTg decides whether Tg
 * is woken, selfdel whether the activator then goes. The activator's own object name, not the
 * target's, selects how Tg is woken.
 */
#include "src/objects/activator_new.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/marble/MarbleScene.h"
#include "src/objects/AutoMoveAndRotate.h"

namespace game {
namespace {
constexpr std::string_view kSlidingPiece = "rr_CylinderHdR";
}

bool activator_new::movesItsTarget(const std::string& name) { return name.starts_with(kSlidingPiece); }

void activator_new::awake() {
  // A root already set is kept.
  if (!bs) bs = marble::stageRoot();
}

void activator_new::onTriggerEnter(eng::Collider& other) {
  if (!other.gameObject().compareTag("marble")) return;
  if (activeTg && Tg) {
    if (!movesItsTarget(gameObject().name())) {
      Tg->setActive(true);
    } else if (auto* mover = Tg->getComponent<AutoMoveAndRotate>()) {
      mover->setEnabled(true);
    }
  }
  // Without selfdel the activator stays and fires again on the next entry.
  if (!selfdel) return;
  // Reparenting has to come before the destroy, or a Tg below this object would go with it.
  if (tgIndepend && Tg) Tg->transform().setParent(bs.get(), true);
  eng::destroy(&gameObject());
}

void activator_new::reflect(eng::TypeBuilder<activator_new>& b) {
  b.field("activeTg", &activator_new::activeTg)
      .field("Tg", &activator_new::Tg)
      .field("tgIndepend", &activator_new::tgIndepend)
      .field("selfdel", &activator_new::selfdel)
      .field("bs", &activator_new::bs);
}

}  // namespace game
