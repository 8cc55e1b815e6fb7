/*
 * Sorts what enters the trigger by tag. A "ball" goes to collect, which keeps it under "scalefix"
 * or trades it for a new marble from mbready; a "boss" goes to smash, which breaks the container
 * up and ends the attempt through Gcont and balls::crack.
 */
#include "src/marble/mbContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "src/game/Gcont.h"
#include "src/marble/MarbleScene.h"
#include "src/marble/balls.h"

namespace game {

void mbContainer::start() { basic = eng::find("basic"); }

void mbContainer::onTriggerEnter(eng::Collider& other) {
  eng::GameObject& entering = other.gameObject();
  if (entering.compareTag("ball")) {
    collect(entering);
  } else if (entering.compareTag("boss")) {
    smash();
  }
}

void mbContainer::collect(eng::GameObject& marble) {
  marble.setLayer(kCollectedLayer);
  // The "marble" tag belongs to the one on the launcher. If none is found, the returning ball is
  // destroyed and mbready supplies its replacement.
  if (!eng::findWithTag("marble")) {
    eng::destroy(&marble);
    mbready();
    return;
  }
  if (eng::GameObject* holder = eng::find("scalefix")) marble.transform().setParent(&holder->transform());
}

void mbContainer::smash() {
  const eng::Vec3 at = transform().position();
  const eng::Quat facing = transform().rotation();
  for (auto* part : gameObject().getComponentsInChildren<eng::Transform>(true)) {
    marble::spawn("particleExplosion_marble_piece", at, facing, marble::stageRoot());
    eng::destroy(&part->gameObject());
  }
  Gcont* gc = Gcont::instance();
  if (gc) gc->retry();
  eng::GameObject* waiting = eng::findWithTag("marble");
  auto* rules = waiting ? waiting->getComponent<balls>() : nullptr;
  // By now retry() has been called; without a waiting marble only the crack is skipped.
  if (!rules) return;
  // Set before crack(), so whatever runs from there already sees it.
  if (gc) gc->mbCrack = true;
  rules->crack();
}

void mbContainer::mbready() {
  eng::GameObject* launchPoint = eng::find("rbrickMbPosi");
  if (!launchPoint) return;
  marble::spawn("marble", launchPoint->transform().position(), {1, 0, 0, 0},
                basic ? &basic->transform() : nullptr, true);
}

void mbContainer::reflect(eng::TypeBuilder<mbContainer>& b) {
  b.field("basic", &mbContainer::basic).method("mbready", &mbContainer::mbready);
}

}  // namespace game
